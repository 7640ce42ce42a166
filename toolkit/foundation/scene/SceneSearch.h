#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "toolkit/foundation/sequences/Sequence.h"

#include <functional>
#include <vector>

// Walks and searches, all in hierarchy order: an object, then each child's subtree.
namespace OrvantaTools::Utils {

/// Visits `tr` and everything below it, active or not, also children that `action` adds on the way.
void IterateChildren(Ref<Transform> tr, const std::function<void(Ref<Transform>)>& action);
void IterateChildren(Ref<GameObject> go, const std::function<void(Ref<GameObject>)>& action);

/// The components on `t` and below it that are a `T`.
template <class T>
std::vector<Ref<T>> GetInterfacesInChildren(Ref<Transform> t, bool includeInactive = false) {
    return t->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> GetInterfacesInChildren(Ref<GameObject> go) {
    return go->GetComponentsInChildren<T>();
}

/// Visits the components of active objects that are a `T`.
template <class T>
void IterateInterfacesInScene(auto action) {
    for (const Ref<T> found : Scenes::FindAll<T>())
        Call(action, found);
}

/// The components that are a `T`, also on inactive objects, except on those that are hidden from tools.
template <class T>
std::vector<Ref<T>> FindSceneObjectsWithInactive() {
    std::vector<Ref<T>> found = Scenes::FindAll<T>(true);
    std::erase_if(found,
                  [](Ref<T> component) { return component->gameObject()->hideFlags != HideFlags::None; });
    return found;
}

template <class T>
void IterateSceneObjectsWithInactive(const std::function<void(Ref<T>)>& action) {
    if (action)
        for (const Ref<T> found : FindSceneObjectsWithInactive<T>())
            action(found);
}

/// The active roots, except those named "New Game Object".
std::vector<Ref<Transform>> GetAllEnabledRootTransformsOnScene();

} // namespace OrvantaTools::Utils
