#pragma once

#include "engine/platform/InputSource.h"

#include <map>

namespace Engine {

/// Input on demand. What is injected arrives with the next frame.
class ScriptedInput final : public InputSource {
public:
    /// Positions are pixels from the bottom-left corner.
    void FingerDown(int id, Vector2 position) { Finger(FingerEvent::Action::Down, id, position); }
    void FingerMove(int id, Vector2 position) { Finger(FingerEvent::Action::Move, id, position); }
    /// Lifts the finger where it is.
    void FingerUp(int id) { Finger(FingerEvent::Action::Up, id, fingers_[id]); }
    /// Presses and lifts finger 0, which takes two frames.
    void Tap(Vector2 position);

    /// A mouse that is not also a finger.
    void Mouse(Vector2 position, bool held = false) { events_.push_back(MouseEvent{position, held}); }
    void TurnWheel(Vector2 notches) { events_.push_back(WheelEvent{notches}); }

    void KeyDown(Key key) { events_.push_back(KeyEvent{key, true}); }
    void KeyUp(Key key) { events_.push_back(KeyEvent{key, false}); }
    /// Presses and releases the key, which takes two frames.
    void TapKey(Key key);
    void Type(std::string text) { events_.push_back(TextEvent{std::move(text)}); }

    void GoToBackground() { events_.push_back(AppState::Background); }
    void ComeToForeground() { events_.push_back(AppState::Foreground); }
    void Quit() { events_.push_back(AppState::Quitting); }

    void Poll(std::vector<InputEvent>& events) override;

private:
    void Finger(FingerEvent::Action action, int id, Vector2 position);

    std::vector<InputEvent> events_;
    std::map<int, Vector2> fingers_;
};

} // namespace Engine
