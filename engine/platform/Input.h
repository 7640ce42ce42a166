#pragma once

#include "engine/core/Math.h"
#include "engine/platform/InputSource.h"
#include "engine/platform/Key.h"

#include <span>
#include <string>

namespace Engine {

/// `Canceled` ends a finger that was down when the app went to the background.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct TouchPoint {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position; ///< Pixels from the bottom-left corner of the screen.
    Vector2 delta;    ///< Movement since the last frame.

    bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The fingers, the mouse and the keyboard as they are in this frame. What would hide an earlier event waits
/// for the next frame, so however quick a tap or a flick is, its press, its move and its release are each
/// seen.
namespace Input {

/// The fingers in the order of going down, those lifted in this frame included. On the desktop the held left
/// mouse button is finger 0.
std::span<const TouchPoint> touches();

/// Fingers drive the mouse: one that goes down while the button is free holds it until it lifts.
Vector2 mousePosition();
bool mouseHeld();
/// Whether the primary button went down, or up, in this frame.
bool mousePressed();
bool mouseReleased();
/// Notches turned in this frame; y is positive away from the user.
Vector2 wheel();

bool IsHeld(Key key);
/// Whether the key went down, or up, in this frame.
bool WasPressed(Key key);
bool WasReleased(Key key);
/// `WasPressed`, or repeated by the keyboard while held: for editing text.
bool WasTyped(Key key);
/// The text typed in this frame, after this frame's keys.
const std::string& typedText();
/// While a text is edited, keys other than Shift and Control only count as typed, so that no hot key fires.
void setEditingText(bool editing);

/// Pumps the platform and moves everything above on by one frame. For the host, once a frame and also while
/// the app is in the background. Each change of the app's state is returned by a call of its own.
AppState Pump();

} // namespace Input
} // namespace Engine
