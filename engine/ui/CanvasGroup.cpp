/*
 * Folds a group into the state from above: alphas multiply, so 0.5 within 0.5 gives 0.25, and a
 * switch that is off above stays off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/CanvasState.h"

namespace Engine {

void CanvasGroup::Affect(CanvasState& state) const {
    state.alpha *= alpha_;
    state.interactable &= interactable;
    state.blocksRaycasts &= blocksRaycasts;
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

} // namespace Engine
