#pragma once

#include "engine/core/Task.h"
#include "toolkit/foundation/Toolkit.h"

#include <functional>

/// Waits and delayed calls. Nothing cancels one, so its callback holds a component only by `Ref`.
namespace OrvantaTools::AsyncUtils {

/// Reports 0 at once, the share of `duration` that has passed at the end of each frame, and exactly 1 last.
Task<> SecondsWithProgress(float duration, std::function<void(float)> onProgressUpdated,
                           bool realTime = false);
/// Completes after that many frame ends; at once unless `frames` is positive.
Task<> FramesCount(int frames);
/// Outside release builds, waits `OVTSettings::simulatedInternetDelay` seconds of real time.
Task<> SimulateInternetDelayIfDebug();

// `action` may be empty. An error that leaves it is logged.
void ExecuteAfter(float duration, std::function<void()> action);
void ExecuteAfterRealTime(float duration, std::function<void()> action);
/// At the end of this frame.
void ExecuteNextFrame(std::function<void()> action);
void ExecuteAfterFrames(int frames, std::function<void()> action);

} // namespace OrvantaTools::AsyncUtils
