#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;

namespace Engine {

/// The machine has no display, or no OpenGL ES 3. The text is one line for the user.
class NoGraphicsError : public Error {
public:
    using Error::Error;
};

/// Keeps SDL's video running on one of `drivers`, a list with commas. Throws `NoGraphicsError`.
class SdlVideo {
public:
    explicit SdlVideo(const char* drivers);
    SdlVideo(const SdlVideo&) = delete;
    ~SdlVideo();
};

/// An SDL window with an OpenGL ES 3 context. Throws `NoGraphicsError`.
class GlWindow {
public:
    GlWindow(const std::string& title, Vector2Int size, std::uint32_t flags);

    SDL_Window* handle() const { return window_.get(); }
    void MakeCurrent();
    /// As GL reports it.
    const std::string& version() const { return version_; }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::string version_;
};

} // namespace Engine
