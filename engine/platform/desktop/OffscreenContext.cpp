#include "engine/platform/desktop/OffscreenContext.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace Engine {

OffscreenContext::OffscreenContext() : video_("offscreen"), window_("", {16, 16}, SDL_WINDOW_HIDDEN) {}

OffscreenContext& OffscreenContext::Get() {
    // Never destroyed: at exit the driver's own destructors may already have run.
    static OffscreenContext* const context = new OffscreenContext;
    context->MakeCurrent();
    return *context;
}

void OffscreenContext::Present() {
    glFinish();
}

} // namespace Engine
