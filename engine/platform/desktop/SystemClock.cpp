/*
 * Answers each clock query from the standard library and the C runtime at the moment of the call,
 * keeping no state between calls.
 */
#include "engine/platform/desktop/SystemClock.h"

#include <ctime>
#include <thread>

namespace Engine {

double SystemClock::monotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

UtcTime SystemClock::utcNow() const {
    return std::chrono::floor<WallTicks>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::utcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // Daylight saving is included: two hours east of UTC gives 7200, and places west give negative
    // values.
    return std::chrono::seconds(local.tm_gmtoff);
}

void SystemClock::Sleep(double seconds) {
    if (seconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace Engine
