/*
 * Starts SDL's video and opens a window with an OpenGL ES context, turning each failure into an
 * exception. An SdlVideo has to be made before a GlWindow and outlive it.
 */
#include "engine/platform/desktop/Sdl.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

namespace Engine {

SdlVideo::SdlVideo(const char* drivers) {
    // Override priority wins even over a driver named in the environment. The hint must be set
    // before video starts, which is when SDL reads it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    // Signals are the business of whoever reads the input, not of every user of GL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw NoGraphicsError(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
}

SdlVideo::~SdlVideo() {
    // SDL counts the starts of a subsystem, so video ends only with the last of them.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const std::string& title, Vector2Int size, std::uint32_t flags)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The renderer keeps depth in a framebuffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, flags | SDL_WINDOW_OPENGL));
    // Creating the context also makes it current, which glGetString needs. A missing window,
    // context or version all end in the null check below.
    if (window_)
        context_.reset(SDL_GL_CreateContext(handle()));
    const GLubyte* version = context_ ? glGetString(GL_VERSION) : nullptr;
    if (!version)
        throw NoGraphicsError(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
    version_ = reinterpret_cast<const char*>(version);
}

void GlWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(handle(), context_.get());
}

} // namespace Engine
