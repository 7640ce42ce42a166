/*
 * Narrows the clip of the canvas state to the object's own world rectangle.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasState.h"

namespace Engine {

void RectMask::Affect(CanvasState& state) const {
    state.ClipTo(RectOf(transform())->worldRect());
}

} // namespace Engine
