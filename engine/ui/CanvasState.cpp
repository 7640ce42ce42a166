/*
 * Works out what reaches an object from above. Of climbs to the top and applies Enter on the way
 * back down, so each ancestor's elements act before those of its children.
 */
#include "engine/ui/CanvasState.h"

#include "engine/platform/Screen.h"
#include "engine/ui/ActiveComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ICanvasElement.h"

namespace Engine {

CanvasState::CanvasState() : clip(Rect::Between({}, Screen::size())) {}

CanvasState CanvasState::Of(const GameObject& object) {
    const Ref<Transform> parent = object.transform()->parent();
    CanvasState state = parent ? Of(*parent->gameObject()) : CanvasState();
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
        state.shown &= canvas->enabled();
        // A layer drops the clips from above but keeps the rest, such as alpha. This comes before
        // Enter, so its own elements can still clip.
        if (canvas->isLayer())
            state.clip = CanvasState().clip;
    }
    state.Enter(object);
    return state;
}

void CanvasState::Enter(const GameObject& object) {
    ForEachEnabled<ICanvasElement>(object, [this](const ICanvasElement& element) { element.Affect(*this); });
}

void CanvasState::ClipTo(const Rect& screenArea) {
    // Areas that do not meet give an empty clip, not a negative size: 0 to 100 cut to 150 to 200
    // ends as 150 to 150.
    const Vector2 min = glm::max(clip.min(), ToDrawn(screenArea.min()));
    clip = Rect::Between(min, glm::max(min, glm::min(clip.max(), ToDrawn(screenArea.max()))));
}

void CanvasState::ScaleAbout(Vector2 screenPoint, Vector2 factor) {
    // Uses the scale from before the change, which keeps the point where it was drawn. Halving
    // about 100 gives a shift of 50, and 100 * 0.5 + 50 is 100 again.
    drawnShift += screenPoint * (1.f - factor) * drawnScale;
    drawnScale *= factor;
}

} // namespace Engine
