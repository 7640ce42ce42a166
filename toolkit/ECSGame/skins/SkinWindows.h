#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "toolkit/ECSGame/levels/windows/EndLevelWindow.h"
#include "toolkit/ui/vendors/AdViews.h"

// The windows of the toolkit's skin progression. These classes only hold what is authored.
namespace OrvantaTools::ECSGame {

/// How far the level has brought the next skin.
class RewardProgressWindow : public EndLevelWindow {
public:
    Ref<Button> nextLevelButton;
    Ref<WatchAdButtonView> multiplyRewardButton;
    Ref<WatchAdButtonView> restartLevelButton;
    Ref<Image> skinIco;
    Ref<Image> skinIcoFilled;
    Ref<Text> progressText;

    static void Describe(TypeBuilder<RewardProgressWindow>& type);
};

/// Offers the skin whose progress is complete.
class UnlockProgressSkinWindow : public UI::Window {
public:
    Ref<Image> ico;
    Ref<Image> icoFilled;
    Ref<WatchAdButtonView> unlockButton;
    Ref<Button> unlockFreeButton;

    static void Describe(TypeBuilder<UnlockProgressSkinWindow>& type);
};

} // namespace OrvantaTools::ECSGame
