/*
 * Runs the window that fills the gift bar after a level, sells a boost for an advertisement and
 * reveals the unlocked skin. `ShowingRoutine` resets the window, rolls the step and hands it to
 * `FillRoutine`, which a boost uses too. A bar that is not full has its step stored in the
 * controller; a full one goes through `UnlockRoutine` to `OnUnlocked`, which completes the
 * progression. `_adWatched` decides there whether the skin is also given or merely unlocked.
 */
#include "game/skins/gifts/MarloxGiftProgression.h"

#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/skins/gifts/MarloxGiftProgressionController.h"
#include "game/windows/CloseParameters.h"
#include "toolkit/foundation/scene/SceneObjects.h"

#include <fmt/format.h>

namespace Marlox::UI {
namespace {

// Units of the bar in a second.
constexpr float levelFillSpeed = 30;
constexpr float boostFillSpeed = 35;

constexpr const char* ownedText = "Owned";
constexpr const char* unlockedText = "Unlocked";

} // namespace

using Utils::SetActiveSafe;

void MarloxGiftProgression::setFill(float value) {
    // An unchanged value returns before any widget is touched.
    if (std::exchange(_fill, value) == value)
        return;
    const Ref<RectTransform> area = RectOf(_progressLine->parent());
    const Ref<RectTransform> label = RectOf(_progressText);
    _progressLine->setAnchoredPosition(GetFillAnchoredPosition(area, _progressLine, value, 0));
    label->setAnchoredPosition(GetFillAnchoredPosition(area, label, value, _textOffset));
    // Squeezes 0..1 into the part of the image between the thresholds. With a threshold of 0.1, a
    // value of 0.25 gives 0.1 + 0.8 * 0.25 = 0.3.
    _progressImage->setFillAmount(_fillThreshold + (1 - 2 * _fillThreshold) * value);
    _progressText->setText(fmt::format("{}%", SaturatingCast(value * 100)));
}

Vector2 MarloxGiftProgression::GetFillAnchoredPosition(Ref<RectTransform> area, Ref<RectTransform> label,
                                                       float fill, float offset) {
    // Only the height changes: an area 400 high at a fill of 0.25 with an offset of 10 gives y =
    // 110.
    return {label->anchoredPosition().x, area->rect().size().y * fill + offset};
}

// Visibility is separate and set through `SetActiveSafe`, so a hidden button stays hidden.
void MarloxGiftProgression::SetButtonsInteractable(bool on) {
    for (const Ref<Button> button : {_nextButton, _accelerateBtn, _getButton})
        button->setInteractable(on);
}

void MarloxGiftProgression::AddProgress(float addValue, float speed, std::function<void()> onComplete) {
    FillRoutine(addValue, speed, std::move(onComplete));
}

void MarloxGiftProgression::OnAccelerateClick() {
    if (!ProgressController()->ProgressionExists())
        return;
    AfterAdvertisement(AdPlacement::skinProgress_acc_rv, [this] {
        ShowAdEffect(true);
        // Set before the fill starts, because a fill that reaches the end leads to `OnUnlocked`,
        // which reads it.
        _adWatched = true;
        FillRoutine(ProgressController()->ProgressionForAd(), boostFillSpeed,
                    [this] { ShowAdEffect(false); });
    });
}

void MarloxGiftProgression::OnGetPressed() {
    AfterAdvertisement(AdPlacement::skinProgress_unlockSkin_rv, [this] { OnClaimWatched(); });
}

// Also called by `OnClaimWatched` once its label animation is over.
void MarloxGiftProgression::NextButtonClick() {
    ProgressionEnded.Raise();
    Close();
    SubClosed.Raise(CloseParameters::progressionEnded);
}

void MarloxGiftProgression::OnCreated() {
    _accelerateBtn->onClick.Subscribe(this, &MarloxGiftProgression::OnAccelerateClick);
    _nextButton->onClick.Subscribe(this, &MarloxGiftProgression::NextButtonClick);
    _getButton->onClick.Subscribe(this, &MarloxGiftProgression::OnGetPressed);
}

Routine MarloxGiftProgression::ShowingRoutine() {
    const Ref<IHCGiftProgressionController> gifts = ProgressController();
    // With no reward left the window still raises `SubClosed`, so a listener hears the same result
    // as after the next button.
    if (!gifts->ProgressionExists()) {
        Hide();
        SubClosed.Raise(CloseParameters::progressionEnded);
        co_return;
    }

    targetReached_ = _adWatched = false;
    // Rolled before the boost text and the fill below, which both read the stored step.
    gifts->GetPerLevelProgression();
    _lockedParent->SetActive(true);
    _unlockedParent->SetActive(false);
    ShowAdEffect(false);
    SetActiveSafe(_unlockedText, false);
    for (const Ref<Button> button : {_nextButton, _accelerateBtn, _getButton})
        SetActiveSafe(button, false);
    setFill(gifts->Progress() / gifts->Target());
    // Kept for the whole showing, since the controller's target moves on once the progression is
    // completed.
    _rewardConfig = gifts->GetTargetConfig();
    _bgImage->setSprite(_rewardConfig->Ico());
    _progressImage->setSprite(_rewardConfig->Ico());
    _boostText->setText(fmt::format("BOOST +{}%", gifts->ProgressionForAd()));

    co_await RealSeconds(1);
    co_await FillRoutine(gifts->ProgressionPerLevel(), levelFillSpeed, {});
    SetActiveSafe(_accelerateBtn, true);
    co_await RealSeconds(NoThanksDelay());
    SetActiveSafe(_nextButton, true);
}

Routine MarloxGiftProgression::FillRoutine(float step, float speed, std::function<void()> onComplete) {
    const Ref<IHCGiftProgressionController> gifts = ProgressController();
    SetButtonsInteractable(false);
    float progress = gifts->Progress();
    const float target = gifts->Target();
    // The goal stops at the target: 90 of 100 with a step of 25 animates to 100.
    const float goal = StepTowards(progress, target, step);
    setFill(progress / target);
    while (progress < goal) {
        // Never passes the goal, so the last frame lands on it and the loop ends.
        progress = StepTowards(progress, goal, speed * Time::deltaTime());
        setFill(progress / target);
        co_await EndOfFrame();
    }

    // The exact comparison works because a full bar ends on the target itself, and a value divided
    // by itself is 1.
    if (_fill == 1) {
        targetReached_ = true;
        // Not awaited: the reveal runs alongside the one-second wait below.
        UnlockRoutine();
        co_await Seconds(1);
    } else {
        // Stores the whole step at once, after the animation, and clamps it as the goal was, so
        // the stored bar matches the one shown.
        gifts->AddProgress(step);
    }
    SetButtonsInteractable(true);
    if (onComplete)
        onComplete();
}

Routine MarloxGiftProgression::UnlockRoutine() {
    SetActiveSafe(_accelerateBtn, false);
    _lockedParent->SetActive(false);
    _unlockedParent->SetActive(true);
    SetActiveSafe(_finalGift, false);
    _skinImage->setSprite(_rewardConfig->Ico());
    co_await Seconds(0.1f);

    SetActiveSafe(_explosion, true);
    _finalGift->transform()->setLocalScale(Vector3(1));
    SetActiveSafe(_skinImage, true);
    _skinImage->transform()->setLocalScale(Vector3(1));
    // The two yoyo loops grow the picture to 1.2 and bring it back to 1; only then does
    // `OnUnlocked` run.
    Tweens::Scale(_skinImage->transform(), 1.2f, 0.1f)
        .SetLoops(2, LoopType::Yoyo)
        .SetOwner(this)
        .OnComplete([this] { OnUnlocked(); });
}

void MarloxGiftProgression::OnUnlocked() {
    // Takes the id from `_rewardConfig`, as this call already moves the controller to the next
    // reward. After a boost the skin is owned here, so the get button below stays hidden.
    ProgressController()->CompleteProgression(_rewardConfig->Id(), _adWatched);
    _unlockedText->setText(_adWatched ? ownedText : unlockedText);
    SetActiveSafe(_getButton, !_adWatched);
    SetButtonsInteractable(true);
    SetActiveSafe(_unlockedText, true);
}

void MarloxGiftProgression::OnClaimWatched() {
    SetActiveSafe(_accelerateBtn, false);
    SetActiveSafe(_getButton, false);
    // Owned before it says so, so that quitting during the show keeps the reward of the watched
    // advertisement.
    ProgressController()->OwnReward(_rewardConfig->Id());
    _unlockedText->setText(ownedText);
    const Ref<Transform> label = _unlockedText->transform();
    // Starts at zero so that the label grows out of nothing, overshoots to 1.2 and settles at 1.
    // With the closing delay this takes 0.4 + 0.8 + 0.5 = 1.7 seconds.
    label->setLocalScale({});
    Tweens::Scale(label, 1.2f, 0.4f).SetOwner(this).OnComplete([this, label] {
        Tweens::Scale(label, 1, 0.8f).SetOwner(this).OnComplete([this] {
            Tweens::DelayedCall(this, 0.5f, [this] {
                if (shown()) // The player may have pressed next meanwhile.
                    NextButtonClick();
            });
        });
    });
}

void MarloxGiftProgression::AfterAdvertisement(AdPlacement placement, std::function<void()> onWatched) {
    // Turned off before the request, so that a second press cannot ask for another advertisement.
    // One that was not watched turns them on again. After a watched one that is left to what
    // follows: a boost does it at the end of its fill, while a claim goes on to close the window.
    SetButtonsInteractable(false);
    RequestRewarded(this, placement, [this, onWatched](bool watched) {
        if (watched)
            onWatched();
        else
            SetButtonsInteractable(true);
    });
}

void MarloxGiftProgression::Describe(TypeBuilder<MarloxGiftProgression>& type) {
    using Self = MarloxGiftProgression;
    type.Base<MarloxWindow>()
        .Implements<IHCSubWindow>()
        .Field("_lockedParent", &Self::_lockedParent)
        .Field("_unlockedParent", &Self::_unlockedParent)
        .Field("_unlockedText", &Self::_unlockedText)
        .Field("_accelerateBtn", &Self::_accelerateBtn)
        .Field("_nextButton", &Self::_nextButton)
        .Field("_getButton", &Self::_getButton)
        .Field("_boostText", &Self::_boostText)
        .Field("_progressImage", &Self::_progressImage)
        .Field("_bgImage", &Self::_bgImage)
        .Field("_progressText", &Self::_progressText)
        .Field("_progressLine", &Self::_progressLine)
        .Field("_finalGift", &Self::_finalGift)
        .Field("_skinImage", &Self::_skinImage)
        .Field("_explosion", &Self::_explosion)
        .Field("_textOffset", &Self::_textOffset)
        .Field("_forAdColor", &Self::_forAdColor)
        .Field("_adEffect", &Self::_adEffect)
        .Field("_fillThreshold", &Self::_fillThreshold);
}

// Looked up in the root on each call, so no reference is kept here.
Ref<IHCGiftProgressionController> MarloxGiftSkinProgression::ProgressController() const {
    return Root()->giftProgression;
}

} // namespace Marlox::UI
