/*
 * Compares the play state with the active flag of `shownParent` every frame and calls `SetShown`
 * only when they differ, so the level caption is cleared once per showing and not on each frame.
 */
#include "toolkit/ECSGame/levels/CoreGameView.h"

#include "toolkit/ECSGame/levels/LevelBasedView.h"
#include "toolkit/ECSGame/levels/WinnableLocationsController.h"

namespace OrvantaTools::ECSGame {

void CoreGameView::Describe(TypeBuilder<CoreGameView>& type) {
    type.Base<ComponentHasInstance<CoreGameView>>().Field("shownParent", &CoreGameView::shownParent);
}

bool CoreGameView::isPlaying() const {
    return Controller::Get<WinnableLocationsController>()->isPlaying();
}

void CoreGameView::OnFrame() {
    // The object's own flag is the only record of what is shown, so a change made to it elsewhere
    // is also evened out here.
    if (isPlaying() != shown())
        SetShown(isPlaying());
}

void CoreGameView::SetShown(bool shown) {
    shownParent->SetActive(shown);
    if (shown)
        OnCoreGameShown();
}

void CoreGameView::OnCoreGameShown() {
    LevelBasedView::SetLevelText("");
}

} // namespace OrvantaTools::ECSGame
