/*
 * Turns the platform's raw events into the state that the `Input` functions report for one frame.
 * `Pump` clears what lasts a single frame, polls, and applies the waiting events in order until
 * one would hide an earlier change; that one and those after it stay queued for the next call. A
 * change of the app's state closes the frame. The queries only read the result, so it stays the
 * same between two pumps.
 */
#include "engine/platform/Input.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Engine {
namespace {

struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool typed = false;

    void BeginFrame() { *this = {.held = held}; }
    /// Whether going to `down` now would hide what the button already did in this frame.
    bool WouldHide(bool down) const { return down ? released : pressed; }
    // Going down while held is a repeat: it sets `typed` but not `pressed`.
    void Set(bool down) {
        pressed |= down && !held;
        released |= !down && held;
        typed |= down;
        held = down;
    }
};

/// Folds events into one frame's state. Each `Apply` answers false when its event must wait for the next
/// frame.
class InputState {
public:
    AppState Pump(InputSource& source) {
        BeginFrame();
        source.Poll(waiting_);
        // Stops at the first refused event, so later ones cannot overtake it, whatever they
        // concern.
        const auto firstLeft = std::ranges::find_if_not(waiting_, [this](const InputEvent& event) {
            if (frameClosed_)
                return false;
            // Input outside the foreground is dropped, not queued.
            if (app_ != AppState::Foreground && !std::holds_alternative<AppState>(event))
                return true;
            const bool applied = std::visit([this](const auto& each) { return Apply(each); }, event);
            anyApplied_ |= applied;
            return applied;
        });
        waiting_.erase(waiting_.begin(), firstLeft);
        return app_;
    }

    ButtonState& key(Key key) {
        const auto index = static_cast<std::size_t>(key);
        // Values beyond the array share the slot of `None`, which key events never change.
        return keys_[index < keys_.size() ? index : 0];
    }

    std::vector<TouchPoint> touches;
    Vector2 mousePosition;
    ButtonState mouse;
    Vector2 wheel;
    std::string text;
    bool editingText = false;

private:
    void BeginFrame() {
        // Lifted fingers have been seen for one frame and must go before the rest turn
        // `Stationary`, or they would come back to life.
        std::erase_if(touches, [](const TouchPoint& touch) { return touch.lifted(); });
        for (TouchPoint& touch : touches)
            touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
        mouse.BeginFrame();
        std::ranges::for_each(keys_, &ButtonState::BeginFrame);
        wheel = {};
        text.clear();
        anyApplied_ = frameClosed_ = false;
    }

    bool Apply(const FingerEvent& event) {
        const auto touch = std::ranges::find(touches, event.fingerId, &TouchPoint::fingerId);
        // A move or lift of an unknown finger, such as one canceled earlier, is dropped.
        if (touch == touches.end())
            return event.action != FingerEvent::Action::Down || PutDown(event);
        const bool lifts = event.action == FingerEvent::Action::Up;
        // A down, a move and a lift that arrive together show as `Began`, `Moved` and `Ended` in
        // three frames. Moves after a move are still merged into one.
        if (touch->lifted() || touch->phase == TouchPhase::Began ||
            (lifts && touch->phase == TouchPhase::Moved))
            return false;

        // Merged moves add up: from x 10 to 14 and then 20, the delta is 4, then 10.
        if (event.position != touch->position)
            *touch = {touch->fingerId, TouchPhase::Moved, event.position,
                      touch->delta + event.position - touch->position};
        if (lifts)
            touch->phase = TouchPhase::Ended;
        if (mouseFinger_ == event.fingerId) {
            mousePosition = event.position;
            mouse.Set(!lifts);
            if (lifts)
                mouseFinger_.reset();
        }
        return true;
    }

    bool PutDown(const FingerEvent& event) {
        if (!mouse.held) {
            if (mouse.WouldHide(true))
                return false;
            mouseFinger_ = event.fingerId;
            mousePosition = event.position;
            mouse.Set(true);
        }
        touches.push_back({event.fingerId, TouchPhase::Began, event.position});
        return true;
    }

    bool Apply(const MouseEvent& event) {
        // Otherwise hovering would let go of the button that the finger holds.
        if (mouseFinger_)
            return true;
        // Even a mere movement waits, so a click keeps the position it was made at.
        if (mouse.pressed || mouse.released)
            return false;
        mousePosition = event.position;
        mouse.Set(event.held);
        return true;
    }

    bool Apply(const WheelEvent& event) {
        wheel += event.notches;
        return true;
    }

    bool Apply(const KeyEvent& event) {
        ButtonState& state = key(event.key);
        if (&state == &key(Key::None))
            return true;
        // Text is read after the frame's keys, so a key pressed after text must wait, as must a
        // second stroke of the same key.
        if (state.WouldHide(event.down) || (event.down && (state.typed || !text.empty())))
            return false;
        // `held` is left alone, so a key first pressed while editing reports no release either.
        if (editingText && event.down && event.key != Key::Shift && event.key != Key::Control)
            state.typed = true;
        else
            state.Set(event.down);
        return true;
    }

    bool Apply(const TextEvent& event) {
        text += event.text;
        return true;
    }

    bool Apply(AppState state) {
        if (state == app_ || app_ == AppState::Quitting)
            return true;
        // No frame runs after the app has left the foreground, so what came before gets one of its own.
        if (app_ == AppState::Foreground && anyApplied_)
            return false;
        app_ = state;
        // Lifts dropped in the background would otherwise leave fingers and keys down.
        if (state == AppState::Foreground)
            LetGoOfEverything();
        frameClosed_ = true;
        return true;
    }

    void LetGoOfEverything() {
        for (TouchPoint& touch : touches)
            touch.phase = TouchPhase::Canceled;
        mouseFinger_.reset();
        mouse.Set(false);
        for (ButtonState& state : keys_)
            state.Set(false);
    }

    std::vector<InputEvent> waiting_;
    // 136 slots, as `Control` is 135; a key added after it would fall into slot 0 unless the size
    // follows.
    std::array<ButtonState, static_cast<std::size_t>(Key::Control) + 1> keys_;
    std::optional<int> mouseFinger_;
    AppState app_ = AppState::Foreground;
    bool anyApplied_ = false;
    bool frameClosed_ = false;
};

PerRun<InputState> frame;

} // namespace

std::span<const TouchPoint> Input::touches() {
    return frame->touches;
}

Vector2 Input::mousePosition() {
    return frame->mousePosition;
}

bool Input::mouseHeld() {
    return frame->mouse.held;
}

bool Input::mousePressed() {
    return frame->mouse.pressed;
}

bool Input::mouseReleased() {
    return frame->mouse.released;
}

Vector2 Input::wheel() {
    return frame->wheel;
}

bool Input::IsHeld(Key key) {
    return frame->key(key).held;
}

bool Input::WasPressed(Key key) {
    return frame->key(key).pressed;
}

bool Input::WasReleased(Key key) {
    return frame->key(key).released;
}

bool Input::WasTyped(Key key) {
    return frame->key(key).typed;
}

const std::string& Input::typedText() {
    return frame->text;
}

void Input::setEditingText(bool editing) {
    frame->editingText = editing;
}

AppState Input::Pump() {
    return frame->Pump(Platform::current().input());
}

} // namespace Engine
