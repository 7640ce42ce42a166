#pragma once

#include "engine/scene/Transform.h"
#include "toolkit/foundation/Toolkit.h"

#include <functional>
#include <string>
#include <string_view>

// Small operations on scene objects. Those whose names end in `Safe` do nothing to an absent target; the
// others throw `NullReferenceError`.
namespace OrvantaTools::Utils {

void SetActiveSafe(Ref<GameObject> go, bool val);
/// Acts on the component's object.
void SetActiveSafe(Ref<Component> c, bool val);
/// Runs `action`, if there is one, when the component exists.
void Safe(Ref<Component> component, const std::function<void()>& action);

template <class T>
Ref<T> GetOrAddComponent(Ref<GameObject> go) {
    const Ref<T> existing = go->GetComponent<T>();
    return existing ? existing : go->AddComponent<T>();
}

/// The same as `GetOrAddComponent`.
template <class T>
Ref<T> GetOrAddTransform(Ref<GameObject> go) {
    return GetOrAddComponent<T>(go);
}

/// The first direct child of that name, if any.
Ref<Transform> GetChild(Ref<Transform> transform, std::string_view name);
/// The names from the root down, joined by points: "Root.Panel.Button".
std::string FullName(Ref<Transform> transform);
void SetLayerRecursively(Ref<GameObject> go, int layer);

/// At the end of the frame while the game plays, at once in the authoring tool's edit mode.
void DestroyEditOrPlayMode(Ref<GameObject> go);
/// `DestroyEditOrPlayMode` of the transform's object.
void DestroyAlways(Ref<Transform> tr);
/// Destroys the component, not its object, at the end of the frame. False, doing nothing, in edit mode.
bool DestroyIfPlaying(Ref<Component> component);
/// `DestroyAlways` of each child, the last first.
void DestroyChildren(Ref<Transform> tr);
/// The children are gone when this returns.
void DestroyChildrenImmediate(Ref<Transform> tr);

} // namespace OrvantaTools::Utils
