/*
 * Moves the scale in a straight line towards the target that the pointer handlers set, and writes
 * it every frame, even at rest.
 */
#include "toolkit/ui/widgets/ButtonScale.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace OrvantaTools::UI {

void ButtonScale::OnFrame() {
    const float step = speed * Time::deltaTime();
    const float left = targetScale - currScale;
    // Lands exactly on the target once it is within a step, so it cannot overshoot. From 1 to 1.2
    // at speed 5 takes 0.04 seconds.
    currScale = std::abs(left) <= step ? targetScale : currScale + (left < 0 ? -step : step);
    transform()->setLocalScale(Vector3(currScale));
}

void ButtonScale::Describe(TypeBuilder<ButtonScale>& type) {
    type.Field("scale", &ButtonScale::scale).Field("speed", &ButtonScale::speed);
}

} // namespace OrvantaTools::UI
