/*
 * Wires the two ways out of a lost level: the restart button runs the inherited
 * `OnRestartLevelPressed`, and a watched advertisement hides the window and lets the level
 * controller continue.
 */
#include "toolkit/ECSGame/levels/windows/LoseLevelWindow.h"

#include "toolkit/foundation/scene/SceneObjects.h"

namespace OrvantaTools::ECSGame {

void LoseLevelWindow::Describe(TypeBuilder<LoseLevelWindow>& type) {
    type.Base<EndLevelWindow>()
        .Field("continueForAdButton", &LoseLevelWindow::continueForAdButton)
        .Field("restartLevelButton", &LoseLevelWindow::restartLevelButton)
        .Field("showingDelay", &LoseLevelWindow::showingDelay);
}

void LoseLevelWindow::Show() {
    // The delay is read from the window itself, so the value set on its component counts, not a
    // constant here.
    ShowWithDelay<LoseLevelWindow>([](Ref<LoseLevelWindow> window) { return window->showingDelay; });
}

void LoseLevelWindow::OnCreated() {
    EndLevelWindow::OnCreated();
    if (restartLevelButton)
        restartLevelButton->onClick.Subscribe(this, &LoseLevelWindow::OnRestartLevelPressed);
    if (continueForAdButton)
        continueForAdButton->SubscribeAdWatched([self = Ref(this)] { self->OnContinueAdWatched(); });
}

void LoseLevelWindow::OnActivated() {
    EndLevelWindow::OnActivated();
    // Decided anew at each activation, so a change in `AdsEnabled` takes effect the next time the
    // window opens.
    Utils::SetActiveSafe(continueForAdButton, proposeAds());
}

void LoseLevelWindow::OnContinueAdWatched() {
    setShown(false);
    levelsController()->ContinueAfterLose();
}

} // namespace OrvantaTools::ECSGame
