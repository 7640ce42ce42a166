/*
 * Offers making, destroying and keeping scene objects to game code, on top of `Hierarchy`. Copies
 * are placed first and woken by `RefreshActivity` last, so hooks find the tree complete and in
 * position.
 */
#include "engine/scene/Lifetime.h"

#include "engine/scene/Hierarchy.h"

namespace Engine {
namespace {

/// The copy is in its place, but has had no hook yet.
GameObject& PlaceCopy(const GameObject& source, Ref<Transform> parent) {
    GameObject* parentObject = parent.isSet() ? parent->gameObject().get() : nullptr;
    GameObject& copy = Hierarchy::Copy(source, parentObject);
    // `Copy` without a parent leaves the root of a template; this move turns it into a root of the
    // scene.
    if (!parentObject)
        Hierarchy::Move(copy, nullptr);
    return copy;
}

} // namespace

Ref<GameObject> Instantiate(Ref<GameObject> source, Ref<Transform> parent) {
    GameObject& copy = PlaceCopy(*source, parent);
    Hierarchy::RefreshActivity(copy);
    return &copy;
}

Ref<Component> Detail::InstantiateComponent(Ref<Component> source, Ref<Transform> parent) {
    const Ref<GameObject> original = source->gameObject();
    // The copy has its components in the same order, so the index found here identifies the twin.
    int index = 0;
    while (original->GetComponentAt(index) != source)
        ++index;
    GameObject& copy = PlaceCopy(*original, parent);
    // Taken before the hooks run, since they may add or remove components and shift the index.
    const Ref<Component> twin = copy.GetComponentAt(index);
    Hierarchy::RefreshActivity(copy);
    return twin;
}

void Destroy(Ref<GameObject> object) {
    Hierarchy::DestroyAtEndOfFrame(object.objectId());
}

void Destroy(Ref<Component> component) {
    Hierarchy::DestroyAtEndOfFrame(component.objectId());
}

void DestroyImmediate(Ref<GameObject> object) {
    if (object)
        Hierarchy::Destroy(*object);
}

void DestroyImmediate(Ref<Component> component) {
    if (component)
        Hierarchy::Destroy(*component);
}

void KeepAcrossLoads(Ref<GameObject> object) {
    // The mark is set on the root, because scene loads keep or destroy whole trees.
    Hierarchy::KeepAcrossLoads(*object->transform()->root()->gameObject());
}

} // namespace Engine
