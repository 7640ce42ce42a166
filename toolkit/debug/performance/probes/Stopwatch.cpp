/*
 * Measures time from a start point that is present only while the stopwatch runs; once stopped, it
 * reports the value that Stop froze.
 */
#include "toolkit/debug/performance/probes/Stopwatch.h"

namespace OrvantaTools::DebugTools {

void Stopwatch::Restart() {
    runningSince_ = std::chrono::steady_clock::now();
}

void Stopwatch::Stop() {
    // The time has to be taken before the reset, after which elapsedTicks would return the
    // previous stop's value.
    ticksAtStop_ = elapsedTicks();
    runningSince_.reset();
}

std::int64_t Stopwatch::elapsedTicks() const {
    if (!runningSince_)
        return ticksAtStop_;
    return std::chrono::duration_cast<WallTicks>(std::chrono::steady_clock::now() - *runningSince_).count();
}

} // namespace OrvantaTools::DebugTools
