#pragma once

#include "engine/core/Task.h"
#include "engine/ui/controls/Button.h"
#include "toolkit/ECSGame/levels/GainedRewardView.h"
#include "toolkit/ECSGame/levels/StarView.h"
#include "toolkit/ECSGame/levels/windows/EndLevelWindow.h"
#include "toolkit/ui/vendors/AdViews.h"

#include <string>
#include <vector>

namespace OrvantaTools::ECSGame {

/// Shows the reward and the stars of a won level, pays the reward and leads to the next level. It needs the
/// scene's `MoneySoakEffect`.
class WinLevelWindow : public EndLevelWindow {
public:
    static constexpr int MaxStarsCount = 3;

    Ref<Button> nextLevelButton;
    Ref<WatchAdButtonView> xAdRewardForButton;
    std::string xAdRewardText = "Get x{0}";
    Ref<Text> xAdRewardTitle;
    Ref<GainedRewardView> rewardView;
    Ref<GameObject> starsParent;       ///< Searched for stars unless `stars` holds all of them.
    float showingDelay = 0.5f;         ///< Seconds of real time.
    float starsAppearanceDelay = 0.2f; ///< Seconds of scaled time.
    std::vector<Ref<StarView>> stars;
    int xRewardForAd = 0;

    /// Shows the window manager's win window after its delay.
    static void Show();
    /// Does nothing while an earlier press is being carried out.
    virtual void NextPressed();

    static void Describe(TypeBuilder<WinLevelWindow>& type);

protected:
    static bool moneySoakIsPlaying();

    std::string shownText() const override { return EndLevelWindow::shownText() + "\nCOMPLETED!"; }
    void OnCreated() override;
    void OnActivated() override { Opening(); }
    virtual Task<> ShowingReward();
    void PrepareRewardForAd() {}

private:
    Routine Opening();
    void InitStars();
    void InitRewardForAd();
    /// Once the reward is given the level must change, even if the window is hidden meanwhile.
    Task<> ShowNextWindow(int moneyMultiplier);

    Task<> leaving_;
};

} // namespace OrvantaTools::ECSGame
