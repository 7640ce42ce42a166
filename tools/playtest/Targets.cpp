/*
 * Turns the names in a script into live objects, screen points and JSON by way of the reflection
 * registry. FindActive and ReadMember both split "Class.member", gather the components of the
 * class and read the member through its descriptor. Nothing is kept between calls, so each answer
 * reflects the scene at that moment.
 */
#include "tools/playtest/Targets.h"

#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/Registry.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Asset.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

/// The components of that class, those on active objects first.
std::vector<Ref<Component>> ComponentsOf(const TypeDescriptor& type) {
    std::vector<Ref<Component>> components = Scenes::FindAll<Component>(true);
    std::erase_if(components, [&](Ref<Component> each) { return !each->type().Is(type); });
    // Stable, so each group keeps the order of FindAll. ReadMember relies on the active ones
    // leading, as it takes the front.
    std::ranges::stable_partition(
        components, [](Ref<Component> each) { return each->gameObject()->activeInHierarchy(); });
    return components;
}

/// Splits "Class.member"; no class when the text is not of that form.
std::pair<const TypeDescriptor*, std::string> SplitMember(const std::string& text) {
    // The last dot splits, so "A.B.c" gives "A.B" and "c". Without a dot, npos + 1 wraps to 0 and
    // the second part is the whole text.
    const std::size_t dot = text.rfind('.');
    return {dot == text.npos ? nullptr : Registry::FindType(text.substr(0, dot)), text.substr(dot + 1)};
}

Value Read(Component& component, const std::string& member) {
    const Value self = Value::Borrow(component);
    // A field wins over a property of the same name.
    if (const FieldDescriptor* field = component.type().FindField(member))
        return field->Read(self);
    if (const PropertyDescriptor* property = component.type().FindProperty(member))
        return property->Read(self);
    throw CommandError(fmt::format("{} has no member \"{}\"", component.type().name, member));
}

Ref<GameObject> ObjectOf(Ref<Object> target) {
    const Ref<Component> component = target.As<Component>();
    return component ? component->gameObject() : target.As<GameObject>();
}

std::string NameOf(Object& target) {
    if (const Ref<GameObject> object = ObjectOf(&target))
        return object->name();
    const auto* asset = dynamic_cast<const Asset*>(&target);
    return asset ? asset->name() : Value::Borrow(target).type().name;
}

} // namespace

// Gathers candidates in order of preference, first the object of that name, then those found
// through the class or member, and returns the first active one. An inactive object called "Shop"
// thus does not hide an active Shop component. A known class name is not split at its dot.
Ref<GameObject> FindActive(const std::string& target) {
    std::vector<Ref<GameObject>> candidates{Scenes::FindObject(target)};
    if (const TypeDescriptor* type = Registry::FindType(target)) {
        for (const Ref<Component> component : ComponentsOf(*type))
            candidates.push_back(component->gameObject());
    } else if (const auto [owner, member] = SplitMember(target); owner) {
        for (const Ref<Component> component : ComponentsOf(*owner))
            candidates.push_back(ObjectOf(Read(*component, member).TryAs<Object>()));
    }
    // Entries can be null, as when a reference is unset.
    for (const Ref<GameObject> candidate : candidates)
        if (candidate && candidate->activeInHierarchy())
            return candidate;
    return {};
}

Vector2 ScreenPointOf(Ref<GameObject> object) {
    if (const Ref<RectTransform> rect = RectOf(object->transform()))
        return rect->worldRect().center();
    const Ref<Camera> camera = Camera::main();
    // Without a camera the point stays zero, so its z of 0 fails the check below just as a point
    // behind the camera does.
    const Vector3 point = camera ? camera->WorldToScreenPoint(object->transform()->position()) : Vector3();
    if (!(point.z > 0))
        throw CommandError(fmt::format("\"{}\" is not in front of a camera", object->name()));
    return point;
}

Json ReadMember(const std::string& classAndMember) {
    const auto [type, member] = SplitMember(classAndMember);
    if (!type)
        throw CommandError(fmt::format("\"{}\" is not Class.member of a known class", classAndMember));
    const std::vector<Ref<Component>> components = ComponentsOf(*type);
    if (components.empty())
        throw CommandError(fmt::format("there is no {} in the scene", type->name));

    const Value value = Read(*components.front(), member);
    // A reference must be caught before the codec, so that the result is just the target's name.
    // NameOf also goes to the codec, for references inside a larger value.
    if (Object* target = value.TryAs<Object>())
        return NameOf(*target);
    return value ? JsonCodec{.nameTarget = NameOf}.Write(value) : Json();
}

} // namespace Playtest
