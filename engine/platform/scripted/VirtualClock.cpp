/*
 * Derives wall time from a start plus the elapsed seconds, so `Advance` moves both clocks
 * together.
 */
#include "engine/platform/scripted/VirtualClock.h"

#include <algorithm>

namespace Engine {

UtcTime VirtualClock::utcNow() const {
    return wallStart_ + std::chrono::round<WallTicks>(std::chrono::duration<double>(elapsed_));
}

void VirtualClock::Advance(double seconds) {
    constexpr double mostThatTicksHold = 2e11;
    // NaN fails this test too, and an infinite `seconds` ends at the cap.
    if (seconds > 0)
        elapsed_ = std::min(elapsed_ + seconds, mostThatTicksHold);
}

} // namespace Engine
