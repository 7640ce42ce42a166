#pragma once

namespace Engine {

/// What drawing one frame took. Work that an earlier frame's picture made needless does not count.
struct FrameStats {
    bool drawn = false;
    int drawCalls = 0;
    int triangles = 0;
    double glSeconds = 0; ///< Wall-clock time, up to and including the presenting.
};

} // namespace Engine
