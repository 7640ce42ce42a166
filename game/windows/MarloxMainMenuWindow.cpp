/*
 * Starts the level from the main menu by a press on the play button, a drag of the joystick or a
 * touch outside the UI. All of these end in `OnPlayPressed`, which ignores them while the window
 * is not shown. A finger that is already down when the menu opens must be lifted before a touch
 * counts. `PointerDownTransfer` lets another object catch presses on behalf of the play button.
 */
#include "game/windows/MarloxMainMenuWindow.h"

#include "engine/core/Waits.h"
#include "engine/platform/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "game/flow/analytics/AnalyticsEvents.h"
#include "game/windows/CloseParameters.h"
#include "toolkit/ui/input/Joystick.h"

#include <algorithm>

namespace Marlox::UI {
namespace {

bool AnyFingerDown() {
    // With no touches `all_of` is true, so the answer is false, as it should be.
    return !std::ranges::all_of(Input::touches(), &TouchPoint::lifted);
}

bool AnyFingerOverUI() {
    return std::ranges::any_of(Input::touches(), [](const TouchPoint& touch) {
        return EventSystem::IsPointerOverUI(touch.fingerId);
    });
}

} // namespace

void MarloxMainMenuWindow::Show() {
    MarloxWindow::Show();
    AnalyticsEvents::instance()->MainMenuLoaded.Raise(this);
}

void MarloxMainMenuWindow::OnPlayPressed() {
    if (!shown())
        return;
    // The game is told to play before the window closes, so whoever reacts to the closing finds
    // play already requested.
    GameManager()->DoPlay();
    Close(CloseParameters::play);
}

void MarloxMainMenuWindow::OnSkinsButtonPressed() {
    Close(CloseParameters::skins);
}

void MarloxMainMenuWindow::SetPlayButton(Ref<Button> button) {
    // Listens to the press and not the click, so play begins without waiting for the finger to
    // lift.
    button->onPointerDown.Subscribe(this, &MarloxMainMenuWindow::OnPlayPressed);
}

void MarloxMainMenuWindow::OnCreated() {
    _skinsButton->onClick.Subscribe(this, &MarloxMainMenuWindow::OnSkinsButtonPressed);
}

void MarloxMainMenuWindow::OnStarted() {
    // The scene may have no joystick; the touch check in `OnLateFrame` still works then.
    if (const Ref<Joystick> joystick = Joystick::instance())
        joystick->Dragged.Subscribe(this, [this](Vector2) { OnPlayPressed(); });
}

Routine MarloxMainMenuWindow::ShowingRoutine() {
    levelText->setText(LevelName());
    ShowLevelText(true);
    // Without this, a finger still down from the previous screen would start the level at once.
    _previousTouch = AnyFingerDown();
    co_await NextFrame();
}

void MarloxMainMenuWindow::OnFrame() {
    // Can turn from true to false but not back, so once all fingers have been up, the next touch
    // counts. `ShowingRoutine` sets it again.
    _previousTouch = _previousTouch && AnyFingerDown();
}

void MarloxMainMenuWindow::OnLateFrame() {
    // One finger over the UI is enough to block the start, so pressing the skins button does not
    // also begin the level.
    if (!_previousTouch && AnyFingerDown() && !AnyFingerOverUI())
        OnPlayPressed();
}

void MarloxMainMenuWindow::Describe(TypeBuilder<MarloxMainMenuWindow>& type) {
    type.Base<MarloxWindow>()
        .Field("levelText", &MarloxMainMenuWindow::levelText)
        .Field("_skinsButton", &MarloxMainMenuWindow::_skinsButton)
        .Method("OnPlayPressed", &MarloxMainMenuWindow::OnPlayPressed);
}

} // namespace Marlox::UI

using namespace Engine;

void PointerDownTransfer::OnPointerDown(const PointerEvent& event) {
    // The event is sent on to the button's object, so its own `onPointerDown` subscribers run as
    // for a direct press.
    if (playButton->gameObject() != gameObject()) // Otherwise the button has had the event already.
        EventSystem::Send(playButton->gameObject(), &IPointerDownHandler::OnPointerDown, event);
}

void PointerDownTransfer::OnCreated() {
    if (const Ref<Graphic> graphic = playButton->targetGraphic)
        graphic->raycastTarget = false;
}

void PointerDownTransfer::Describe(TypeBuilder<PointerDownTransfer>& type) {
    type.Field("playButton", &PointerDownTransfer::playButton);
}
