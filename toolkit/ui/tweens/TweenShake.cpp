/*
 * Splits each loop at idleTimeFraction into a shake and a pulsing part. GetProgress rises straight
 * from 0 to 1 here, and OnProgress rescales it to a phase of its own for each part.
 */
#include "toolkit/ui/tweens/TweenShake.h"

#include <cmath>

namespace OrvantaTools::UI {

void TweenShake::PlayOnce() {
    // With the default 0.09 this is 0.91 loops. A fraction of 1 would give 0, which OnFrame takes
    // as endless.
    loopsCount = 1 - idleTimeFraction;
    SetEnabled(true);
}

void TweenShake::OnProgress(float progress) {
    Transform& target = tgt ? *tgt : *transform();
    // The second test avoids dividing 0 by 0 when there is no shake.
    if (progress <= idleTimeFraction && idleTimeFraction > 0) {
        const float phase = progress / idleTimeFraction;
        // Swell peaks halfway: at progress 0.045 of a 0.09 shake, phase is 0.5, swell is 1 and the
        // scale reaches tgtActionScale.
        const float swell = Clamp01(PingPong(2 * phase, 2));
        target.setLocalScale(Vector3(Lerp(1.f, tgtActionScale, swell)));
        target.setLocalEulerAngles({0, 0, swell * shakeAngle * std::cos(shakeSpeed * phase)});
    } else {
        const float phase = (progress - idleTimeFraction) / (1 - idleTimeFraction);
        // Two half pulses make one full pulse that ends at scale 1; an odd count ends at the peak,
        // and the next loop starts again from 1.
        const float pulse = PingPong(static_cast<float>(idleScaleLoops) * phase, 2);
        target.setLocalScale(Vector3(Lerp(1.f, tgtIdleScale, pulse)));
        target.setLocalRotation({});
    }
}

void TweenShake::Describe(TypeBuilder<TweenShake>& type) {
    type.Base<TweenInTime>()
        .Field("tgt", &TweenShake::tgt)
        .Field("tgtActionScale", &TweenShake::tgtActionScale)
        .Field("shakeAngle", &TweenShake::shakeAngle)
        .Field("shakeSpeed", &TweenShake::shakeSpeed)
        .Field("idleTimeFraction", &TweenShake::idleTimeFraction)
        .Field("tgtIdleScale", &TweenShake::tgtIdleScale)
        .Field("idleScaleLoops", &TweenShake::idleScaleLoops);
}

} // namespace OrvantaTools::UI
