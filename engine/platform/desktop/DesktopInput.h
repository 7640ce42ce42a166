#pragma once

#include "engine/platform/InputSource.h"

#include <cstdint>
#include <optional>

struct SDL_TouchFingerEvent;
union SDL_Event;

namespace Engine {

class DesktopDisplay;

/// The window's events. The held left mouse button is finger 0; minimising sends the app to the background;
/// closing the window, SIGTERM and SIGINT ask it to quit.
class DesktopInput final : public InputSource {
public:
    explicit DesktopInput(DesktopDisplay& display);
    ~DesktopInput() override;

    void Poll(std::vector<InputEvent>& events) override;

private:
    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateWindowEvent(int kind);
    std::optional<InputEvent> TranslateTouch(const SDL_TouchFingerEvent& touch);
    std::optional<InputEvent> Finger(FingerEvent::Action action, std::int64_t pointer, Vector2 position);

    DesktopDisplay& display_;
    std::vector<std::optional<std::int64_t>> pointers_; ///< By finger id: the system's pointer that holds it.
};

} // namespace Engine
