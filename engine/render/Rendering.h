#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/FrameStats.h"

namespace Engine {
struct DrawList;
struct OverlayList;
} // namespace Engine

/// The way from the scene to the screen.
namespace Engine::Rendering {

/// Builds this frame's draw list, its 2D part through `paintOverlay`, and draws it if the display has
/// graphics and does not show it already. For the host.
void DrawFrame(void (*paintOverlay)(OverlayList&));

/// Those of the last frame.
const DrawList& drawList();
const FrameStats& stats();

/// The picture of the last frame. Throws `InvalidOperationError` before the first frame, and while the
/// display has no graphics.
Bitmap ReadPicture();

} // namespace Engine::Rendering
