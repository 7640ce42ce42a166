/*
 * Turns frame and timer waits into coroutines, and builds the delayed calls on one shared
 * coroutine that awaits a given wait and then runs the action. The delayed calls drop the task
 * they start, so the caller gets no handle to the pending call.
 */
#include "toolkit/foundation/async/AsyncUtils.h"

#include "engine/core/Waits.h"
#include "toolkit/foundation/sequences/Sequence.h"
#include "toolkit/foundation/settings/BuildMode.h"
#include "toolkit/foundation/settings/OVTSettings.h"

namespace OrvantaTools::AsyncUtils {
namespace {

// Both parameters are taken by value, so they live on in the coroutine after the function that
// started it has returned.
template <class Awaitable>
Task<> CallAfter(Awaitable wait, std::function<void()> action) {
    co_await wait;
    if (action)
        action();
}

} // namespace

Task<> SecondsWithProgress(float duration, std::function<void(float)> onProgressUpdated, bool realTime) {
    // A duration of zero or less skips the loop, which avoids the division by zero and leaves only
    // the final report of 1.
    for (float elapsed = 0; elapsed < duration;) {
        Utils::Call(onProgressUpdated, elapsed / duration);
        elapsed += realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        co_await EndOfFrame();
    }
    Utils::Call(onProgressUpdated, 1.f);
}

Task<> FramesCount(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await EndOfFrame();
}

Task<> SimulateInternetDelayIfDebug() {
    if (!BuildModeSettings::release())
        co_await RealSeconds(OVTSettings::instance()->simulatedInternetDelay);
}

void ExecuteAfter(float duration, std::function<void()> action) {
    CallAfter(Seconds(duration), std::move(action));
}

void ExecuteAfterRealTime(float duration, std::function<void()> action) {
    CallAfter(RealSeconds(duration), std::move(action));
}

void ExecuteNextFrame(std::function<void()> action) {
    CallAfter(EndOfFrame(), std::move(action));
}

void ExecuteAfterFrames(int frames, std::function<void()> action) {
    CallAfter(FramesCount(frames), std::move(action));
}

} // namespace OrvantaTools::AsyncUtils
