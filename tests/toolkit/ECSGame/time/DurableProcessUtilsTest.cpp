/*
 * Checks how the time of one process is shared out among animations and among loops.
 */
#include "toolkit/ECSGame/time/DurableProcessUtils.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

namespace OrvantaTools::ECSGame {
namespace {

TEST(ProcessSplitting, GivesEachAnimationAndEachLoopItsShare) {
    const std::vector frameCounts = {10, 30, 40};
    const DurableProcess joined = DurableProcess::Create(8, 2);
    // 10, 30 and 40 of 80 frames get 1, 3 and 4 of the 8 seconds. The 2 elapsed seconds fill the
    // first and leave 1 for the second.
    const std::pair<float, float> elapsedAndDuration[] = {{1, 1}, {1, 3}, {0, 4}};
    for (int i = 0; i < 3; ++i) {
        const DurableProcess share = DurableProcessUtils::Split(joined, i, frameCounts);
        EXPECT_FLOAT_EQ(share.elapsed, elapsedAndDuration[i].first) << i;
        EXPECT_FLOAT_EQ(share.duration, elapsedAndDuration[i].second) << i;
    }
    EXPECT_THROW(DurableProcessUtils::Split(joined, 3, frameCounts), OutOfRangeError);

    // Four loops in 8 seconds last 2 each, so second 5 is 1 second into the third.
    const DurableProcess loop = DurableProcessUtils::SplitLoops(DurableProcess::Create(8, 5), 4);
    EXPECT_EQ(std::pair(loop.elapsed, loop.duration), std::pair(1.f, 2.f));
}

} // namespace
} // namespace OrvantaTools::ECSGame
