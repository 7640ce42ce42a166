#pragma once

#include "engine/scene/RectTransform.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// Gives a rectangle this pivot and these anchors, no rotation and no scale. Its offsets are left to the
/// caller.
void Anchor(Ref<RectTransform> rect, Vector2 pivot, Vector2 anchorMin, Vector2 anchorMax);

} // namespace OrvantaTools::UI
