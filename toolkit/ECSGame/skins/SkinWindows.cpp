/*
 * Registers the authored references of the two skin progress windows with the reflection builder,
 * pairing each member pointer with a string key. A key is separate text, so renaming a member does
 * not rename its key.
 */
#include "toolkit/ECSGame/skins/SkinWindows.h"

namespace OrvantaTools::ECSGame {

void RewardProgressWindow::Describe(TypeBuilder<RewardProgressWindow>& type) {
    // The base named here matches the C++ base, an end-of-level window, whereas the unlock window
    // below builds on the plain UI window.
    type.Base<EndLevelWindow>()
        .Field("nextLevelButton", &RewardProgressWindow::nextLevelButton)
        .Field("multiplyRewardButton", &RewardProgressWindow::multiplyRewardButton)
        .Field("restartLevelButton", &RewardProgressWindow::restartLevelButton)
        .Field("skinIco", &RewardProgressWindow::skinIco)
        .Field("skinIcoFilled", &RewardProgressWindow::skinIcoFilled)
        .Field("progressText", &RewardProgressWindow::progressText);
}

void UnlockProgressSkinWindow::Describe(TypeBuilder<UnlockProgressSkinWindow>& type) {
    type.Base<UI::Window>()
        .Field("ico", &UnlockProgressSkinWindow::ico)
        .Field("icoFilled", &UnlockProgressSkinWindow::icoFilled)
        .Field("unlockButton", &UnlockProgressSkinWindow::unlockButton)
        .Field("unlockFreeButton", &UnlockProgressSkinWindow::unlockFreeButton);
}

} // namespace OrvantaTools::ECSGame
