#pragma once

#include "engine/platform/GraphicsContext.h"
#include "engine/platform/desktop/Sdl.h"

namespace Engine {

/// Real OpenGL ES 3 with no display, for the test driver, tests and benchmarks.
class OffscreenContext final : public GraphicsContext {
public:
    /// The process's one context, made current. It is made on first use and kept, since loading the driver is
    /// slow. Throws `NoGraphicsError`.
    static OffscreenContext& Get();

    void MakeCurrent() override { window_.MakeCurrent(); }
    /// Waits until GL has finished. Framebuffer 0 is tiny and never seen: read pictures from another.
    void Present() override;
    bool TakeRepaintRequest() override { return false; }
    std::string name() const override { return window_.version(); }

private:
    OffscreenContext();

    SdlVideo video_;
    GlWindow window_;
};

} // namespace Engine
