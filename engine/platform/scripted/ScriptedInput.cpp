/*
 * Queues injected events until `Poll` hands them over in order and empties the queue, so each
 * arrives once.
 */
#include "engine/platform/scripted/ScriptedInput.h"

namespace Engine {

void ScriptedInput::Tap(Vector2 position) {
    FingerDown(0, position);
    FingerUp(0);
}

void ScriptedInput::TapKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void ScriptedInput::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), events_.begin(), events_.end());
    events_.clear();
}

void ScriptedInput::Finger(FingerEvent::Action action, int id, Vector2 position) {
    // Remembered because `FingerUp` is given no position and reports this one.
    fingers_[id] = position;
    events_.push_back(FingerEvent{action, id, position});
}

} // namespace Engine
