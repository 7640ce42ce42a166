#pragma once

#include "toolkit/ECSGame/time/DurableProcess.h"

#include <vector>

/// Splits and joins processes for frame animations. Counts must be positive.
namespace OrvantaTools::ECSGame::DurableProcessUtils {

/// A fresh process as long as both together.
DurableProcess Add(DurableProcess p1, DurableProcess p2);
/// The loop under way, of a process that consists of that many.
DurableProcess SplitLoops(DurableProcess p, int loops);
DurableProcess SpeedUp(DurableProcess p, float speedMul);
/// One process for animations with these numbers of frames, played one after another.
DurableProcess Join(const std::vector<int>& frameCounts);
/// The share of a joined process that belongs to animation `ind`. Throws `OutOfRangeError`.
DurableProcess Split(DurableProcess p, int ind, const std::vector<int>& frameCounts);
DurableProcess WithProgress(DurableProcess p, float progress);

/// Advances the process, even one that is paused or finished.
void Tick(IDurableProcess auto& p, float deltaTime) {
    p.elapsed += p.speed() * deltaTime;
}

} // namespace OrvantaTools::ECSGame::DurableProcessUtils
