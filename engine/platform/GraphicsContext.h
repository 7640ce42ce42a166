#pragma once

#include <string>

namespace Engine {

/// An OpenGL ES 3 context with the surface that its framebuffer 0 draws to.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    /// Directs the main thread's GL calls here. Cheap when they already are.
    virtual void MakeCurrent() = 0;
    /// Shows framebuffer 0, whose contents are undefined afterwards.
    virtual void Present() = 0;
    /// Whether the surface has lost its picture since the last call, so that even an unchanged frame must be
    /// drawn.
    virtual bool TakeRepaintRequest() = 0;
    /// The name of the graphics interface, with its version.
    virtual std::string name() const = 0;
};

} // namespace Engine
