/*
 * Blocks every frame of a live component for a run-wide number of milliseconds, which static
 * functions keep and cap, creating the component on demand.
 */
#include "toolkit/debug/performance/views/DebugSleeps.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace OrvantaTools::DebugTools {
namespace {

PerRun<int> sleepMilliseconds;

} // namespace

int DebugSleeps::sleepMS() {
    return *sleepMilliseconds;
}

void DebugSleeps::setSleepMS(int milliseconds) {
    *sleepMilliseconds = std::min(milliseconds, sleepMSLimit);
    if (milliseconds > 0 && !instance())
        GameObject::Create("DebugSleeps")->AddComponent<DebugSleeps>();
}

void DebugSleeps::OnFrame() {
    // The value is read anew in each frame, so a change needs no restart of the component; 250
    // becomes 0.25 seconds.
    Platform::current().clock().Sleep(sleepMS() / 1000.0);
}

} // namespace OrvantaTools::DebugTools
