/*
 * Serves the `Clock` interface from real time, so `Sleep` here blocks the calling thread.
 */
#pragma once

#include "engine/platform/Clock.h"

namespace Engine {

/// The machine's real clocks.
class SystemClock final : public Clock {
public:
    double monotonicSeconds() const override;
    UtcTime utcNow() const override;
    std::chrono::seconds utcOffset() const override;
    void Sleep(double seconds) override;
};

} // namespace Engine
