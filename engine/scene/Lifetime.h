#pragma once

#include "engine/scene/Transform.h"

// Making and destroying scene objects. Destroying something absent does nothing.
namespace Engine {

/// Copies a template or a live object, with its subtree and its local placement, to the end of `parent`'s
/// children or to the root of the scene. The copy's hooks run before this returns, unless it is inactive or
/// `parent` belongs to a template. References to objects inside the source point into the copy.
Ref<GameObject> Instantiate(Ref<GameObject> source, Ref<Transform> parent = {});

/// Copies the object of `source` and gives the copy of that component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> source, Ref<Transform> parent = {});

/// Destroys the object with its subtree, or the one component, at the end of the frame.
void Destroy(Ref<GameObject> object);
void Destroy(Ref<Component> component);

/// Destroys it now. The memory stays until the end of the frame, so a callback may destroy its own object.
void DestroyImmediate(Ref<GameObject> object);
void DestroyImmediate(Ref<Component> component);

/// Lets the object's topmost ancestor, or the object itself when it is a root, survive scene loads.
void KeepAcrossLoads(Ref<GameObject> object);

namespace Detail {
Ref<Component> InstantiateComponent(Ref<Component> source, Ref<Transform> parent);
}

template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> source, Ref<Transform> parent) {
    return Detail::InstantiateComponent(source, parent).template As<T>();
}

} // namespace Engine
