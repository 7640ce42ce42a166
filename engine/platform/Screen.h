#pragma once

#include "engine/platform/Display.h"

#include <vector>

/// The surface that the game is shown on. Lengths are pixels, points count from the bottom-left corner.
namespace Engine::Screen {

/// At least 1 by 1.
Vector2Int size();
int width();
int height();
/// The part that no notch or rounded corner hides.
Rect safeArea();
ScreenOrientation orientation();

/// Frames a second as last set; 0 or less, as at first, stands for the display's refresh rate.
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);
/// How many refreshes of the display a frame waits for, kept within [0, 4]; 0 does not wait.
int vSyncCount();
void setVSyncCount(int count);
/// The least real time from one frame to the next that the two settings above ask for. The host sleeps to it.
double frameSeconds();

DisplayMode currentResolution();
/// What the display supports.
std::vector<DisplayMode> resolutions();
bool fullScreen();
/// Takes the nearest resolution that the display supports.
void SetResolution(DisplayMode resolution, bool fullScreen);

} // namespace Engine::Screen
