#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class Canvas;
class GameObject;
struct OverlayList;
} // namespace Engine

/// The active canvases of the run, taken together.
namespace Engine::Canvases {

/// Fills `hits` with the objects whose ray-cast targets lie under the screen point, the frontmost first.
void Raycast(Vector2 screenPoint, std::vector<Ref<GameObject>>& hits);
/// The first of those. It hides the colliders behind it.
Ref<GameObject> FrontmostAt(Vector2 screenPoint);

// The host's phases.
void FitScreen();
void UpdateLayout();
/// Replaces what `list` holds, reusing its memory.
void Paint(OverlayList& list);

// For `Canvas`.
void Add(Ref<Canvas> canvas);
void Remove(Ref<Canvas> canvas);

} // namespace Engine::Canvases
