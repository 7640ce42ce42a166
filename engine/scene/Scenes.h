#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// The scene that is loaded, together with the objects kept from earlier ones. Searches skip templates.
namespace Engine::Scenes {

/// Replaces the scene by content/scenes/NAME.json at the end of this frame. When the file is faulty the task
/// fails with `ContentError` and the old scene stays.
Task<> Load(std::string name);
/// The same at once. Not for use from inside a hook.
void LoadNow(const std::string& name);
/// Carries out the loads that were asked for. For the host.
void SwitchIfAsked();

/// Raised with the scene's name after its components were created and activated.
Event<const std::string&>& Loaded();
/// Empty before the first load.
const std::string& activeName();

/// A snapshot of the root objects, active or not, in their order.
std::vector<Ref<GameObject>> roots();

/// Every component that is a `T`, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindAll(bool includeInactive = false) {
    std::vector<Ref<T>> all;
    for (const Ref<GameObject> root : roots())
        for (const Ref<T> found : root->GetComponentsInChildren<T>(includeInactive))
            all.push_back(found);
    return all;
}

/// The first of them.
template <class T>
Ref<T> Find(bool includeInactive = false) {
    for (const Ref<GameObject> root : roots())
        if (const Ref<T> found = root->GetComponentInChildren<T>(includeInactive))
            return found;
    return {};
}

/// The first object of that name.
Ref<GameObject> FindObject(std::string_view name, bool includeInactive = false);

} // namespace Engine::Scenes
