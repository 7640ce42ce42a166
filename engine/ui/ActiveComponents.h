#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// Calls `visit` with each enabled component of `object`, other than its transform, that is a `T`.
template <class T, class F>
void ForEachEnabled(const GameObject& object, F visit) {
    for (int i = 1; i < object.componentCount(); ++i) {
        Component& component = *object.GetComponentAt(i);
        if (T* match = component.enabled() ? dynamic_cast<T*>(&component) : nullptr)
            visit(*match);
    }
}

template <class T>
bool HasEnabled(const GameObject& object) {
    bool found = false;
    ForEachEnabled<T>(object, [&](T&) { found = true; });
    return found;
}

/// Calls `visit` with each child of `object` that is switched on.
template <class F>
void ForEachActiveChild(const GameObject& object, F visit) {
    const Transform& transform = *object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        if (GameObject& child = *transform.GetChild(i)->gameObject(); child.activeSelf())
            visit(child);
}

} // namespace Engine
