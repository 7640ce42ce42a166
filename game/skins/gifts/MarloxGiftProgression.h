#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/skins/gifts/BaseHCGiftSkinProgressionController.h"
#include "game/windows/MarloxWindow.h"
#include "game/windows/win/BaseHCSubWindows.h"

namespace Marlox::UI {

/// The last step of the win screen. It fills the gift bar by the level's step and by each boost, plays the
/// unlock when the bar is full, and offers the reward for an advertisement. With no gift left it ends at
/// once.
class MarloxGiftProgression : public MarloxWindow, public IHCSubWindow {
public:
    Ref<GameObject> _lockedParent;   ///< The panel of the bar.
    Ref<GameObject> _unlockedParent; ///< The panel of the reward.
    Ref<Text> _unlockedText;
    Ref<Button> _accelerateBtn;
    Ref<Button> _nextButton;
    Ref<Button> _getButton;
    Ref<Text> _boostText;
    Ref<Image> _progressImage; ///< The reward's picture, filled as the bar.
    Ref<Image> _bgImage;       ///< Its outline behind the bar.
    Ref<Text> _progressText;
    Ref<RectTransform> _progressLine; ///< Climbs from the bottom of its parent to the top.
    Ref<Image> _finalGift;
    Ref<Image> _skinImage;
    Ref<ParticleSystem> _explosion;
    float _textOffset = 40; ///< From the line up to the percentage.
    Color _forAdColor;
    Ref<GameObject> _adEffect; ///< Shown while a boost fills.
    float _fillThreshold = 0;  ///< The share of the picture, at its bottom and at its top, that is empty.

    Event<> ProgressionEnded;

    virtual Ref<IHCGiftProgressionController> ProgressController() const = 0;
    /// Seconds of real time from the end of the level's fill to the next button.
    virtual float NoThanksDelay() const { return 1.5f; }
    Ref<RectTransform> LayoutRect() override { return MarloxWindow::LayoutRect(); }
    void Show() override { MarloxWindow::Show(); }
    void Hide() { gameObject()->SetActive(false); }

    /// How full the bar is drawn, from 0 to 1.
    float Fill() const { return _fill; }
    void setFill(float value);
    /// Whether the bar became full in this showing.
    bool TargetReached() const { return targetReached_; }
    static Vector2 GetFillAnchoredPosition(Ref<RectTransform> area, Ref<RectTransform> label, float fill,
                                           float offset);
    void SetButtonsInteractable(bool on);
    void ShowAdEffect(bool on) { _adEffect->SetActive(on); }

    /// Fills the bar by `addValue` at `speed` units a second, and then saves the progress or unlocks the
    /// reward.
    void AddProgress(float addValue, float speed, std::function<void()> onComplete);
    void ShowUnlockedSkin() { UnlockRoutine(); }

    void OnAccelerateClick();
    void OnGetPressed();
    void NextButtonClick();

    static void Describe(TypeBuilder<MarloxGiftProgression>& type);

protected:
    void OnCreated() override;
    Routine ShowingRoutine() override;

private:
    Routine FillRoutine(float step, float speed, std::function<void()> onComplete);
    Routine UnlockRoutine();
    void OnUnlocked();
    void OnClaimWatched();
    /// Holds the buttons while an advertisement runs; gives them back unless it was watched.
    void AfterAdvertisement(AdPlacement placement, std::function<void()> onWatched);

    float _fill = -1;
    Ref<IHCGiftableConfig> _rewardConfig;
    bool _adWatched = false;
    bool targetReached_ = false;
};

/// The gift window of the game's skin set.
class MarloxGiftSkinProgression : public MarloxGiftProgression {
public:
    Ref<IHCGiftProgressionController> ProgressController() const override;
};

} // namespace Marlox::UI
