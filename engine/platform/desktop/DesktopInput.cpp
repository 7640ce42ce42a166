/*
 * Turns SDL's queue into the engine's input events. `Poll()` drains the queue through
 * `Translate()`, which hands window and touch events to their own translators and drops what the
 * engine has no use for. Touches and the left mouse button meet in `Finger()`, which gives each
 * held pointer a small finger id through `pointers_`. Signals arrive outside the queue, by way of
 * `quitSignalled`.
 */
#include "engine/platform/desktop/DesktopInput.h"

#include "engine/platform/desktop/DesktopDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <limits>

namespace Engine {
namespace {

using Action = FingerEvent::Action;

// Stands for the mouse in `pointers_`, at the far end of the range to keep clear of touch ids.
constexpr std::int64_t mousePointer = std::numeric_limits<std::int64_t>::min();
constexpr int quitSignals[] = {SIGTERM, SIGINT};

// Atomic because a signal handler sets it at an arbitrary moment; the handler does nothing else,
// and `Poll()` does the rest.
std::atomic<bool> quitSignalled;

Key ToKey(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> beyondAscii[] = {
        {SDLK_UP, Key::UpArrow},     {SDLK_DOWN, Key::DownArrow},  {SDLK_RIGHT, Key::RightArrow},
        {SDLK_LEFT, Key::LeftArrow}, {SDLK_HOME, Key::Home},       {SDLK_END, Key::End},
        {SDLK_LSHIFT, Key::Shift},   {SDLK_RSHIFT, Key::Shift},    {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control},  {SDLK_KP_ENTER, Key::Return},
    };
    for (const auto& [known, key] : beyondAscii)
        if (known == code)
            return key;
    // SDL's code for a character key is the character itself, so `Key` must use the same values up
    // to Delete. Keys without a character have far larger codes and need the table.
    return code <= SDLK_DELETE ? static_cast<Key>(code) : Key::None;
}

} // namespace

DesktopInput::DesktopInput(DesktopDisplay& display) : display_(display) {
    // `Input` lets fingers drive the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front then also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    for (const int signal : quitSignals)
        std::signal(signal, [](int) { quitSignalled = true; });
}

DesktopInput::~DesktopInput() {
    // With the default action back, either signal ends the process at once.
    for (const int signal : quitSignals)
        std::signal(signal, SIG_DFL);
}

void DesktopInput::Poll(std::vector<InputEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (std::optional<InputEvent> translated = Translate(event))
            events.push_back(std::move(*translated));
    // Reading and clearing in one step loses no signal; several between two polls make one event.
    if (quitSignalled.exchange(false))
        events.push_back(AppState::Quitting);
}

std::optional<InputEvent> DesktopInput::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return AppState::Quitting;
    case SDL_WINDOWEVENT:
        return TranslateWindowEvent(event.window.event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return TranslateTouch(event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return Finger(event.button.state == SDL_PRESSED ? Action::Down : Action::Up, mousePointer,
                      display_.ToScreenPoint(event.button.x, event.button.y));
    case SDL_MOUSEMOTION: {
        const Vector2 position = display_.ToScreenPoint(event.motion.x, event.motion.y);
        // `Finger()` gives nothing while the button is up, so the motion is then a plain mouse
        // move.
        return Finger(Action::Move, mousePointer, position).value_or(MouseEvent{position});
    }
    case SDL_MOUSEWHEEL:
        return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key repeats, and each repeat arrives here as another press.
        return KeyEvent{ToKey(event.key.keysym.sym), event.key.state == SDL_PRESSED};
    case SDL_TEXTINPUT:
        return TextEvent{event.text.text};
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> DesktopInput::TranslateWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        // Forgets the held pointers, whose release may not be seen. If one still moves or lifts
        // later, `Finger()` ignores it until it goes down anew.
        pointers_.clear();
        return AppState::Background;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        display_.RequestRepaint();
        return AppState::Foreground;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        display_.RequestRepaint();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> DesktopInput::TranslateTouch(const SDL_TouchFingerEvent& touch) {
    // Touchpads and the like are left out: their fingers do not point at places on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return std::nullopt;
    const Action action = touch.type == SDL_FINGERDOWN ? Action::Down
                          : touch.type == SDL_FINGERUP ? Action::Up
                                                       : Action::Move;
    // SDL gives touches as fractions from the top-left corner: (0.25, 0.25) on 1000 by 800 pixels
    // becomes (250, 600).
    return Finger(action, touch.fingerId, Vector2(touch.x, 1 - touch.y) * Vector2(display_.size()));
}

std::optional<InputEvent> DesktopInput::Finger(Action action, std::int64_t pointer, Vector2 position) {
    auto slot = std::ranges::find(pointers_, pointer);
    if (slot == pointers_.end()) {
        // A move or release without a known press has no finger to belong to.
        if (action != Action::Down)
            return std::nullopt;
        // Takes the lowest free id and grows the list only when none is free. If fingers 0 and 1
        // are down and 0 lifts, 1 keeps its id and the next press becomes 0.
        slot = std::find(pointers_.begin(), pointers_.end(), std::nullopt);
        if (slot == pointers_.end())
            slot = pointers_.emplace(slot);
    }
    *slot = action == Action::Up ? std::nullopt : std::optional(pointer);
    // A release empties its slot but leaves it in the list, so the index is still the right id.
    return FingerEvent{action, static_cast<int>(slot - pointers_.begin()), position};
}

} // namespace Engine
