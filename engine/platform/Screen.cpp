/*
 * Passes questions and settings on to the current platform's display, which is fetched anew for
 * each call. The target rate alone is kept here; `frameSeconds()` combines it with the display's
 * refresh rate and vsync count.
 */
#include "engine/platform/Screen.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace Engine::Screen {
namespace {

PerRun<int> targetRate;

Display& display() {
    return Platform::current().display();
}

} // namespace

Vector2Int size() {
    // Each side is raised on its own, so 1920 by 0 becomes 1920 by 1.
    return glm::max(display().size(), 1);
}

int width() {
    return size().x;
}

int height() {
    return size().y;
}

Rect safeArea() {
    return display().safeArea();
}

ScreenOrientation orientation() {
    return display().orientation();
}

int targetFrameRate() {
    return *targetRate;
}

void setTargetFrameRate(int framesPerSecond) {
    *targetRate = framesPerSecond;
}

int vSyncCount() {
    return display().vSyncCount();
}

void setVSyncCount(int count) {
    display().setVSyncCount(std::clamp(count, 0, 4));
}

double frameSeconds() {
    const int reported = currentResolution().refreshRate;
    // A display that reports no rate counts as 60 Hz.
    const double refresh = 1.0 / (reported > 0 ? reported : 60);
    // The longer wait wins: at 60 Hz, a target of 120 with a vsync count of 2 gives max(1/120,
    // 2/60), or 1/30 s.
    return std::max(*targetRate > 0 ? 1.0 / *targetRate : refresh, vSyncCount() * refresh);
}

DisplayMode currentResolution() {
    return display().mode();
}

std::vector<DisplayMode> resolutions() {
    return display().modes();
}

bool fullScreen() {
    return display().fullScreen();
}

void SetResolution(DisplayMode resolution, bool fullScreen) {
    display().SetMode(resolution, fullScreen);
}

} // namespace Engine::Screen
