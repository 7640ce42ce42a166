/*
 * Owns the game's window and translates between SDL's window points, which count from the top, and
 * the engine's pixels, which count from the bottom. Its constructor starts video, opens the window
 * and sets the swap interval, in that order. Events that spoil the picture set `repaint_`, which
 * `TakeRepaintRequest()` reads and clears.
 */
#include "engine/platform/desktop/DesktopDisplay.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Engine {
namespace {

// Left to itself, SDL falls back on a driver whose windows nobody can see.
const char* VideoDrivers() {
    // A variable that is set but empty counts as not set.
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen)
        return chosen;
    return std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11";
}

Vector2Int FitToDesktop(Vector2Int size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h >= size.y)
        return size;
    // Takes nine tenths of the usable height and scales the width to match, multiplying first to
    // lose less in integer division. 1080 by 1920 on 1040 usable lines gives 936 high and 1080 *
    // 936 / 1920 = 526 wide.
    const int height = usable.h * 9 / 10;
    return {size.x * height / size.y, height};
}

DisplayMode FromSdl(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, mode.refresh_rate};
}

} // namespace

DesktopDisplay::DesktopDisplay(const std::string& title, Vector2Int size)
    : video_(VideoDrivers()),
      window_(title, FitToDesktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
    // SDL turns the screen saver off when video starts.
    SDL_EnableScreenSaver();
    setVSyncCount(1);
}

Vector2Int DesktopDisplay::size() const {
    Vector2Int pixels;
    SDL_GL_GetDrawableSize(window_.handle(), &pixels.x, &pixels.y);
    return pixels;
}

DisplayMode DesktopDisplay::mode() const {
    // Zeroed, so that a failed query reports a refresh rate of 0, which `Screen::frameSeconds()`
    // reads as 60.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(displayIndex(), &mode);
    return FromSdl(mode);
}

std::vector<DisplayMode> DesktopDisplay::modes() const {
    std::vector<DisplayMode> modes;
    // SDL lists the largest mode first; going backwards gives the smallest first. Equal modes stay
    // neighbours, as `std::unique` needs.
    for (int i = SDL_GetNumDisplayModes(displayIndex()) - 1; i >= 0; --i)
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(displayIndex(), i, &mode) == 0)
            modes.push_back(FromSdl(mode));
    // SDL lists a mode once for each pixel format.
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return modes;
}

bool DesktopDisplay::fullScreen() const {
    return SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_FULLSCREEN;
}

void DesktopDisplay::SetMode(DisplayMode mode, bool fullScreen) {
    const SDL_DisplayMode wanted{.w = mode.width, .h = mode.height, .refresh_rate = mode.refreshRate};
    SDL_DisplayMode nearest;
    // Chosen before the switch, since SDL applies the window's stored mode on entering full
    // screen. When no mode is large enough, the stored one stays.
    if (fullScreen && SDL_GetClosestDisplayMode(displayIndex(), &wanted, &nearest))
        SDL_SetWindowDisplayMode(window_.handle(), &nearest);
    if (SDL_SetWindowFullscreen(window_.handle(), fullScreen ? SDL_WINDOW_FULLSCREEN : 0) != 0)
        Log::Warning(fmt::format("the display mode is not changed: {}", SDL_GetError()));
    // Comes after leaving full screen, so that the size applies to the ordinary window.
    if (!fullScreen)
        SDL_SetWindowSize(window_.handle(), mode.width, mode.height);
    RequestRepaint();
}

void DesktopDisplay::setVSyncCount(int count) {
    vSyncCount_ = count;
    // The swap interval belongs to the current context, so the context must be current first.
    MakeCurrent();
    // Few drivers wait for more than one refresh; the host sleeps through the others.
    SDL_GL_SetSwapInterval(std::min(count, 1));
}

Vector2 DesktopDisplay::ToScreenPoint(int x, int y) const {
    Vector2Int points;
    SDL_GetWindowSize(window_.handle(), &points.x, &points.y);
    // Window points and pixels differ on dense screens. With 800 by 600 points on 1600 by 1200
    // pixels, point (0, 0) becomes (0.5, 599.5) * 2 = (1, 1199). The lower bound of 1 avoids a
    // division by zero.
    const Vector2 pixelsPerPoint = Vector2(size()) / Vector2(glm::max(points, 1));
    return Vector2(x + 0.5f, points.y - (y + 0.5f)) * pixelsPerPoint;
}

void DesktopDisplay::Present() {
    SDL_GL_SwapWindow(window_.handle());
}

bool DesktopDisplay::TakeRepaintRequest() {
    return std::exchange(repaint_, false);
}

int DesktopDisplay::displayIndex() const {
    // SDL reports failure as a negative index; the first display stands in.
    return std::max(SDL_GetWindowDisplayIndex(window_.handle()), 0);
}

} // namespace Engine
