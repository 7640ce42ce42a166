#pragma once

#include "engine/platform/Clock.h"

namespace Engine {

/// Clocks that move only when told to. Sleeping moves them and returns at once.
class VirtualClock final : public Clock {
public:
    double monotonicSeconds() const override { return elapsed_; }
    UtcTime utcNow() const override;
    std::chrono::seconds utcOffset() const override { return utcOffset_; }
    void Sleep(double seconds) override { Advance(seconds); }

    /// Lets time pass on every clock. Does nothing unless `seconds` is above 0.
    void Advance(double seconds);
    /// Sets the wall clock alone, as a user can. It starts at noon on 5 March 2024.
    void setUtcNow(UtcTime time) { wallStart_ += time - utcNow(); }
    void setUtcOffset(std::chrono::seconds offset) { utcOffset_ = offset; }

private:
    double elapsed_ = 0;
    UtcTime wallStart_ = std::chrono::sys_days(std::chrono::year(2024) / 3 / 5) + std::chrono::hours(12);
    std::chrono::seconds utcOffset_{0};
};

} // namespace Engine
