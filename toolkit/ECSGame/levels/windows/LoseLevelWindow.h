#pragma once

#include "engine/ui/controls/Button.h"
#include "toolkit/ECSGame/levels/windows/EndLevelWindow.h"
#include "toolkit/ui/vendors/AdViews.h"

namespace OrvantaTools::ECSGame {

/// Offers to restart a lost level, or to go on with it after an advertisement.
class LoseLevelWindow : public EndLevelWindow {
public:
    Ref<WatchAdButtonView> continueForAdButton;
    Ref<Button> restartLevelButton;
    float showingDelay = 0.5f; ///< Seconds of real time.

    /// Shows the window manager's lose window after its delay.
    static void Show();
    virtual void OnContinueAdWatched();

    static void Describe(TypeBuilder<LoseLevelWindow>& type);

protected:
    std::string shownText() const override { return EndLevelWindow::shownText() + "\nFAILED!"; }
    void OnCreated() override;
    void OnActivated() override;
};

} // namespace OrvantaTools::ECSGame
