#pragma once

#include "engine/platform/Clock.h"
#include "toolkit/foundation/Toolkit.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace OrvantaTools::DebugTools {

/// Times work in ticks of 100 ns. It reads the processor's own steady clock, not the platform's, since a
/// scripted clock stands still however long the work takes.
class Stopwatch {
public:
    static constexpr std::int64_t ticksPerSecond = WallTicks::period::den;
    static constexpr std::int64_t ticksPerMillisecond = ticksPerSecond / 1000;

    /// Starts again from zero.
    void Restart();
    void Stop();

    std::int64_t elapsedTicks() const;
    /// Cut towards zero.
    std::int64_t elapsedMilliseconds() const { return elapsedTicks() / ticksPerMillisecond; }

private:
    std::optional<std::chrono::steady_clock::time_point> runningSince_;
    std::int64_t ticksAtStop_ = 0;
};

} // namespace OrvantaTools::DebugTools
