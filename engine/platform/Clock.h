#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// The unit of wall-clock time: 100 nanoseconds.
using WallTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<WallTicks>;
using LocalTime = std::chrono::local_time<WallTicks>;

/// A `UtcTime` or `LocalTime` as ticks since the start of year 1, the form in which times are stored.
template <class Epoch>
constexpr std::int64_t TicksSinceYearOne(std::chrono::time_point<Epoch, WallTicks> time) {
    constexpr std::chrono::days yearOneTo1970{719'162};
    return (time.time_since_epoch() + yearOneTo1970).count();
}

/// The device's clocks. Game time is in `Time`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment; never goes back.
    virtual double monotonicSeconds() const = 0;
    /// The wall clock, which the user can set to anything.
    virtual UtcTime utcNow() const = 0;
    /// How far local time is ahead of UTC at present.
    virtual std::chrono::seconds utcOffset() const = 0;
    /// Blocks the calling thread. Does nothing unless `seconds` is above 0.
    virtual void Sleep(double seconds) = 0;

    LocalTime localNow() const { return LocalTime(utcNow().time_since_epoch() + utcOffset()); }
};

} // namespace Engine
