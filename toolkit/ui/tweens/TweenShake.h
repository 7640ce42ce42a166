#pragma once

#include "engine/scene/Transform.h"
#include "toolkit/ui/tweens/TweenInTime.h"

namespace OrvantaTools::UI {

/// Asks for attention: each loop begins with a short, swelling shake and then pulses gently.
class TweenShake : public TweenInTime {
public:
    Ref<Transform> tgt; ///< The component's own transform when absent.
    float tgtActionScale = 1.2f;
    float shakeAngle = 5;           ///< Degrees.
    float shakeSpeed = 10;          ///< Radians of the swing over one shake.
    float idleTimeFraction = 0.09f; ///< The part of a loop that passes before the pulsing begins.
    float tgtIdleScale = 1.05f;
    int idleScaleLoops = 2; ///< Half pulses in each loop.

    /// From 0 to 1 in each loop.
    float GetProgress() const override { return glm::fract(elapsed / duration); }
    /// Stops `idleTimeFraction` short of a whole loop.
    void PlayOnce() override;

    static void Describe(TypeBuilder<TweenShake>& type);

protected:
    void OnProgress(float progress) override;
};

} // namespace OrvantaTools::UI
