#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// Grows its object while it is pressed. It owns the object's local scale.
class ButtonScale : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    float scale = 1.2f; ///< While pressed.
    float targetScale = 1;
    float currScale = 1;
    float speed = 5; ///< Scale units per second of scaled time.

    void OnPointerDown(const PointerEvent&) override { targetScale = scale; }
    void OnPointerUp(const PointerEvent&) override { targetScale = 1; }

    static void Describe(TypeBuilder<ButtonScale>& type);

protected:
    void OnFrame() override;
};

} // namespace OrvantaTools::UI
