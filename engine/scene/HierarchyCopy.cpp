/*
 * Duplicates a subtree of objects in two passes: the first mirrors the objects, children and
 * components, the second copies serialized field values between the paired components. The first
 * pass enters each source in a slot table that successive copies share. The second looks reference
 * targets up there, so it can start only when the whole structure exists.
 */
#include "engine/core/PerRun.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {
/// By object slot: the copy of each object and component of the subtree that is being copied, else null.
PerRun<std::vector<Object*>> copiesBySlot;
} // namespace

/// Makes all objects and components first and fills their fields afterwards, so that references can be
/// turned.
class Hierarchy::Copier {
public:
    ~Copier() {
        // The table outlives the copier, so its entries go back to null here, also when an
        // exception unwinds. A leftover entry would make a later copy refer into this one.
        for (const auto& [source, copy] : pairs_)
            copies_[source->objectId().slot] = nullptr;
    }

    GameObject& CopyStructure(const GameObject& source, GameObject* parent) {
        GameObject& copy = NewObject(source.name_, source.transform()->type(), parent);
        copy.activeSelf_ = source.activeSelf_;
        copy.layer = source.layer;
        copy.hideFlags = source.hideFlags;
        copy.components_.reserve(source.components_.size());
        copy.children_.reserve(source.children_.size());
        Note(source, copy);
        for (const auto& component : source.components_) {
            // `NewObject` has already made the transform, the first component, so it is paired and
            // not made again. The copy's components keep the source's order, which lookups by
            // index rely on.
            const bool isTransform = component == source.components_.front();
            Component& twin = isTransform ? *copy.components_.front() : NewComponent(copy, component->type());
            twin.enabled_ = component->enabled_;
            Note(*component, twin);
            components_.emplace_back(component.get(), &twin);
        }
        for (const auto& child : source.children_)
            CopyStructure(*child, &copy);
        return copy;
    }

    void CopyFields() {
        for (const auto& [source, copy] : components_) {
            const auto address = source->type().operations.fromObject;
            CopyValue(source->type(), address(copy), address(source));
        }
    }

private:
    void Note(const Object& source, Object& copy) {
        const std::size_t slot = source.objectId().slot;
        // Slot 10 grows the table to 21 entries and slot 0 to 1, so the slot always fits. New
        // entries are null.
        if (slot >= copies_.size())
            copies_.resize(slot * 2 + 1);
        copies_[slot] = &copy;
        pairs_.emplace_back(&source, &copy);
    }

    // A null target gets an index past the end and comes back as null. A target without an entry
    // lies outside the subtree and stays as it is.
    Object* Turn(Object* target) const {
        const std::size_t slot = target ? target->objectId().slot : copies_.size();
        return slot < copies_.size() && copies_[slot] ? copies_[slot] : target;
    }

    void CopyValue(const TypeDescriptor& type, void* to, void* from) const {
        const TypeDescriptor::Operations& can = type.operations;
        // The order of the cases matters: a type with its own `readJson` is assigned whole, even
        // if it also has elements or fields.
        if (can.readJson || type.isEnum()) {
            can.assign(to, from);
        } else if (type.kind == TypeKind::Reference) {
            can.setTarget(to, Turn(can.target(from)));
        } else if (can.element) {
            const std::size_t size = can.size(from);
            can.resize(to, size);
            for (std::size_t i = 0; i < size; ++i)
                CopyValue(*type.elementType, can.element(to, i), can.element(from, i));
        } else {
            for (const FieldDescriptor& field : type.fields)
                if (field.isSerialized)
                    CopyValue(*field.storageType, field.locate(to), field.locate(from));
            if (type.baseType)
                CopyValue(*type.baseType, type.Upcast(to, *type.baseType), type.Upcast(from, *type.baseType));
        }
    }

    std::vector<Object*>& copies_ = *copiesBySlot;
    std::vector<std::pair<const Object*, Object*>> pairs_;
    std::vector<std::pair<Component*, Component*>> components_;
};

GameObject& Hierarchy::Copy(const GameObject& source, GameObject* parent) {
    // Built apart, since the parent may lie inside the source.
    Copier copier;
    GameObject& copy = copier.CopyStructure(source, nullptr);
    copier.CopyFields();
    if (parent)
        Move(copy, parent);
    return copy;
}

} // namespace Engine
