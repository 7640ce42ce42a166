#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Binding.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/graphics/Graphic.h"

#include <vector>

namespace Engine {

/// Base of everything that the player operates. It shows that it is pressed or disabled only in how it is
/// drawn: its transform and its graphics' colours stay free for others to set.
class Control : public Component, public ICanvasElement, public IPointerDownHandler {
public:
    /// Darkens while pressed, and is drawn in `disabledColor` while the control is not interactable.
    Ref<Graphic> targetGraphic;
    Color disabledColor{0.78f, 0.77f, 0.85f};
    /// How much smaller the object is drawn while pressed, as a share of its size.
    float squash = 0;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    /// Whether it is active and enabled, and it and the canvas groups above it are interactable.
    bool isUsable() const;

    void Affect(CanvasState& state) const override;
    void OnPointerDown(const PointerEvent& event) override;

    static void Describe(TypeBuilder<Control>& type);

protected:
    Control() = default;

    void OnDeactivated() override { pressDepth_ = 0; }
    /// Once a frame, with the frame's real step.
    virtual void Animate(float /*seconds*/) {}

    /// Runs the calls that content has bound, then the handlers, as long as the control lives.
    template <class... Args>
    void Notify(const std::vector<Binding>& bindings, const Event<Args...>& event, auto... value) {
        for (const Binding& binding : std::vector(bindings))
            binding.Invoke(Value::Of(value)...);
        if (alive())
            event.Raise(value...);
    }

private:
    void OnFrame() final;

    bool interactable_ = true;
    float pressDepth_ = 0;
};

} // namespace Engine
