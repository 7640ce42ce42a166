/*
 * Derives processes from others, taking them by value, so a caller must store the result. Join
 * sizes one process for several animations, and Split later cuts out the part of one of them.
 * Results built through Create run at speed 1 and unpaused.
 */
#include "toolkit/ECSGame/time/DurableProcessUtils.h"

#include "engine/core/Math.h"
#include "toolkit/ECSGame/time/ProcessSprites.h"
#include "toolkit/foundation/sequences/Sequence.h"

#include <cmath>
#include <numeric>

namespace OrvantaTools::ECSGame {

DurableProcess DurableProcessUtils::Add(DurableProcess p1, DurableProcess p2) {
    return DurableProcess::Create(p1.duration + p2.duration);
}

DurableProcess DurableProcessUtils::SplitLoops(DurableProcess p, int loops) {
    const float duration = p.duration / static_cast<float>(loops);
    // With 7 of 12 seconds elapsed and 3 loops, each loop lasts 4 seconds and the current one
    // stands at 3.
    return DurableProcess::Create(duration, std::fmod(p.elapsed, duration));
}

DurableProcess DurableProcessUtils::SpeedUp(DurableProcess p, float speedMul) {
    p.setSpeed(p.speed() * speedMul);
    return p;
}

DurableProcess DurableProcessUtils::Join(const std::vector<int>& frameCounts) {
    return Sprites::CreateAnimProcess(
        SaturatingCast(std::accumulate(frameCounts.begin(), frameCounts.end(), 0.0)));
}

DurableProcess DurableProcessUtils::Split(DurableProcess p, int ind, const std::vector<int>& frameCounts) {
    // This checked access must come first, because the iterator arithmetic below does not check
    // the index.
    const auto own = static_cast<float>(Utils::At(frameCounts, ind));
    const float before = std::accumulate(frameCounts.begin(), frameCounts.begin() + ind, 0.f);
    const float all = std::accumulate(frameCounts.begin(), frameCounts.end(), 0.f);
    const float share = (before + own) / all - before / all;
    // For counts 2, 6, 8 and index 1, the share is 8/16 - 2/16 = 0.375, and a joined progress of
    // 0.3125 becomes 0.1875 / 0.375 = 0.5. An animation not yet reached clamps to 0, one already
    // played to its full duration.
    return WithProgress(DurableProcess::Create(p.duration * share), (p.progress() - before / all) / share);
}

DurableProcess DurableProcessUtils::WithProgress(DurableProcess p, float progress) {
    p.setProgress(progress);
    return p;
}

} // namespace OrvantaTools::ECSGame
