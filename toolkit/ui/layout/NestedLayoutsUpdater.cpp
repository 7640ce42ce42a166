#include "toolkit/ui/layout/NestedLayoutsUpdater.h"

#include "engine/ui/layout/LinearLayoutGroup.h"

#include <utility>

namespace OrvantaTools::UI {

void NestedLayoutsUpdater::Do(Ref<GameObject> object) {
    for (const Ref<LinearLayoutGroup> group : object->GetComponentsInChildren<LinearLayoutGroup>()) {
        group->gameObject()->SetActive(false);
        group->gameObject()->SetActive(true);
        Layout::Rebuild(group->gameObject());
    }
}

void NestedLayoutsUpdater::OnActivated() {
    // A group on this very object activates the component again.
    if (std::exchange(updating_, true))
        return;
    Do(gameObject());
    updating_ = false;
}

} // namespace OrvantaTools::UI
