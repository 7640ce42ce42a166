/*
 * Converts between a process's elapsed seconds and its progress, clamping in both directions, and
 * registers its saved fields.
 */
#include "toolkit/ECSGame/time/DurableProcess.h"

#include "toolkit/foundation/math/NumberMath.h"

namespace OrvantaTools::ECSGame {

float DurableProcess::progress() const {
    // A tick adds its whole step, so elapsed can pass the duration: 6 of 5 seconds still gives 1.
    return static_cast<float>(Utils::Clamp(elapsed / duration, 0, 1));
}

void DurableProcess::setProgress(float progress) {
    // A progress of 0.25 over 8 seconds sets elapsed to 2.
    elapsed = static_cast<float>(Utils::Clamp(duration * progress, 0, duration));
}

void DurableProcess::Describe(TypeBuilder<DurableProcess>& type) {
    type.Implements<IComponentData>()
        .Field("elapsed", &DurableProcess::elapsed)
        .Field("duration", &DurableProcess::duration)
        .Field("paused", &DurableProcess::paused)
        .Field("_speedMinus1", &DurableProcess::_speedMinus1)
        .Field("ticksOffline", &DurableProcess::ticksOffline);
}

} // namespace OrvantaTools::ECSGame
