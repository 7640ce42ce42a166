/*
 * Keeps one press depth from 0 to 1 and draws the control by it. A press lifts the depth at once,
 * each frame moves it towards held or released, and `Affect` turns it into darkening and squash,
 * without touching the transform or the graphic's colour.
 */
#include "engine/ui/controls/Control.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasState.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {
namespace {
constexpr float pressSeconds = 0.04f;
constexpr float releaseSeconds = 0.12f;
constexpr float pressedDarkening = 0.1f;
} // namespace

bool Control::isUsable() const {
    // `Affect` does not write `interactable_` into the canvas state, so the two are tested
    // separately.
    return isActiveAndEnabled() && interactable_ && CanvasState::Of(*gameObject()).interactable;
}

void Control::Affect(CanvasState& state) const {
    const float depth = glm::smoothstep(0.f, 1.f, pressDepth_);
    state.washed = targetGraphic.get();
    state.wash = interactable_ && state.interactable ? Color::black.WithAlpha(pressedDarkening * depth)
                                                     : disabledColor;
    // With a squash of 0.1 at full depth, the object is drawn at 0.93 of its width and 0.87 of its
    // height.
    if (const Ref<RectTransform> rect = RectOf(transform()); rect && depth > 0)
        state.ScaleAbout(rect->worldRect().center(), 1.f - Vector2(0.7f, 1.3f) * squash * depth);
}

void Control::OnPointerDown(const PointerEvent&) {
    // Even a tap that lasts one frame is seen.
    if (isUsable())
        pressDepth_ = std::max(pressDepth_, 0.5f);
}

void Control::OnFrame() {
    const float seconds = Time::unscaledDeltaTime();
    const bool pressed = EventSystem::IsPressed(gameObject()) && isUsable();
    // A full press takes 0.04 s and a full release 0.12 s, so a tap that reached 0.5 fades in 0.06
    // s.
    pressDepth_ = Clamp01(pressDepth_ + (pressed ? seconds / pressSeconds : -seconds / releaseSeconds));
    Animate(seconds);
}

void Control::Describe(TypeBuilder<Control>& type) {
    type.Abstract()
        .Field("interactable", &Control::interactable_)
        .Field("targetGraphic", &Control::targetGraphic)
        .Field("disabledColor", &Control::disabledColor)
        .Field("squash", &Control::squash);
}

} // namespace Engine
