/*
 * Takes any requested mode as it is, without looking in `supportedModes`, and hands out a graphics
 * context only while drawing is on.
 */
#include "engine/platform/scripted/ScriptedDisplay.h"

#include "engine/platform/desktop/OffscreenContext.h"

namespace Engine {

void ScriptedDisplay::SetMode(DisplayMode mode, bool fullScreen) {
    mode_ = mode;
    fullScreen_ = fullScreen;
}

GraphicsContext* ScriptedDisplay::graphics() {
    return drawing_ ? &OffscreenContext::Get() : nullptr;
}

} // namespace Engine
