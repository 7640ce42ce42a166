#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Key.h"

#include <string>
#include <variant>
#include <vector>

namespace Engine {

enum class AppState { Foreground, Background, Quitting };

struct FingerEvent {
    enum class Action { Down, Move, Up };

    Action action;
    int fingerId;
    Vector2 position;
};

/// The mouse where it does not act as a finger: hovering, mostly.
struct MouseEvent {
    Vector2 position;
    bool held = false;
};

struct WheelEvent {
    Vector2 notches;
};

/// Going down again while held is the keyboard's repeat.
struct KeyEvent {
    Key key;
    bool down;
};

struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<FingerEvent, MouseEvent, WheelEvent, KeyEvent, TextEvent, AppState>;

/// What the user and the system do to the app, as raw events. Game code reads `Input` instead.
class InputSource {
public:
    virtual ~InputSource() = default;

    /// Appends what has happened since the last call, in order. Never blocks.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

} // namespace Engine
