#pragma once

#include "engine/scene/RectTransform.h"
#include "game/flow/MarloxCoreGameManager.h"
#include "game/flow/ads/IMainSDKManager.h"
#include "toolkit/ui/windows/Window.h"

#include <functional>
#include <string>

namespace Marlox::UI {

/// Base of the game's screens and dialogs. One appears after its delay, runs its showing routine, and closes
/// with a short text that tells whoever opened it how it was left. A window that is hidden through `shown`
/// alone reports nothing.
class MarloxWindow : public Window {
public:
    using CloseHandler = std::function<void(const std::string&)>;

    float _showingDelay = 0; ///< Seconds of real time.
    /// Raised with `CloseParameter`. Each close then removes every handler.
    Event<const std::string&> Closed;
    CloseHandler DefaultCloseAction;

    /// Empty until it is set, anew at every showing.
    const std::string& CloseParameter() const { return closeParameter_; }
    void setCloseParameter(std::string parameter) { closeParameter_ = std::move(parameter); }
    virtual std::string TypeName() const { return type().fullName; }
    virtual Ref<RectTransform> LayoutRect() { return RectOf(this); }

    static Ref<MarloxRoot> Root() { return MarloxRoot::instance(); }
    static Ref<MarloxLevelsController> LevelsController() { return Root()->levels; }
    static Ref<MarloxMoneyController> MoneyController() { return Root()->money; }
    static Ref<MarloxCoreGameManager> GameManager() { return MarloxCoreGameManager::instance(); }
    static int StartedLevelIndex();
    /// What the player calls the started level.
    static std::string LevelName();

    /// Nothing cancels the delayed appearance, not even a close that comes before it.
    virtual void Show();
    void ShowWindow() { Show(); }
    virtual void Close();
    virtual void Close(const std::string& parameter);

    Subscription SubscribeOnClosed(CloseHandler action) { return Closed.Subscribe(std::move(action)); }
    void UnubscribeOnClosed(Subscription subscription) { Closed.Unsubscribe(subscription); }
    void SubscribeDefaultOnClosed(CloseHandler action) { DefaultCloseAction = std::move(action); }
    void TriggerDefaultClosed() const;

    /// Runs `action` unless a button has been pressed since the guard was last reset. Every showing resets
    /// it.
    void TryPressButton(const std::function<void()>& action);
    /// Tells `action` whether the press counts.
    void TryPressButton(const std::function<void(bool)>& action);
    bool ResetButtonPressed() { return _buttonPressed = false; }

    static void Describe(TypeBuilder<MarloxWindow>& type);

protected:
    /// Fills the window once it is visible.
    virtual Routine ShowingRoutine();
    /// Shows the way out of an offer after the general configuration's `noThanksDelay`.
    void ShowAfterNoThanksDelay(Ref<Component> button);
    /// A guarded press that asks for a rewarded advertisement. The guard holds until `onAnswer` has run.
    void PressForRewarded(AdPlacement placement, std::function<void(bool watched)> onAnswer);
    /// A guarded press that closes with `parameter` after an interstitial. The guard holds only for the
    /// request.
    void PressForInterstitial(AdPlacement placement, const std::string& parameter);

private:
    bool _buttonPressed = false;
    std::string closeParameter_;
    Routine showing_;
};

} // namespace Marlox::UI
