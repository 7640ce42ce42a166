/*
 * Walks hierarchies by recursion, parent before children, and collects active roots. The object
 * version wraps its action and runs on the transform version.
 */
#include "toolkit/foundation/scene/SceneSearch.h"

namespace OrvantaTools::Utils {

void IterateChildren(Ref<Transform> tr, const std::function<void(Ref<Transform>)>& action) {
    // Bound before `action` runs, since that may destroy `tr`; the loop then stops at `alive()`.
    const Transform& visited = *tr;
    if (action)
        action(tr);
    for (int i = 0; visited.alive() && i < visited.childCount(); ++i)
        IterateChildren(visited.GetChild(i), action);
}

void IterateChildren(Ref<GameObject> go, const std::function<void(Ref<GameObject>)>& action) {
    IterateChildren(go->transform(), [&](Ref<Transform> tr) {
        // The wrapper itself is never empty, so an empty `action` must be caught here.
        if (action)
            action(tr->gameObject());
    });
}

std::vector<Ref<Transform>> GetAllEnabledRootTransformsOnScene() {
    std::vector<Ref<Transform>> transforms;
    for (const Ref<GameObject> root : Scenes::roots())
        if (root->activeInHierarchy() && root->name() != "New Game Object")
            transforms.push_back(root->transform());
    return transforms;
}

} // namespace OrvantaTools::Utils
