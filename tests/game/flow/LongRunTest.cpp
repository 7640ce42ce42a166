#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/windows/MarloxMainMenuWindow.h"
#include "tests/game/GameTest.h"

#include <malloc.h>

namespace Marlox {
namespace {

using LongRun = GameTest;

TEST_F(LongRun, FiveHundredLevelChangesLeaveNothingBehind) {
    const int levelCount = static_cast<int>(Resources::List("levels", ".json").size());
    // Levels are left in the middle of their shuffle, with tweens and timers running.
    const auto countsAfter = [&](int changes) {
        for (int i = changes - 1; i >= 0; --i) {
            levels()->DebugChangeLocation(i % levelCount);
            Await<UI::MarloxMainMenuWindow>();
            Frames(2);
            StartPlay();
            Frames(2);
        }
        Pass(3);
        return std::tuple(Object::AliveCount(), Tweens::Count(), Subscription::HeldCount(),
                          Flows::RunningCount());
    };
    const auto warm = countsAfter(levelCount);
    const std::size_t bytes =
        mallinfo2().uordblks; // Stands still under AddressSanitizer, which looks for leaks itself.
    EXPECT_EQ(countsAfter(500), warm);
    EXPECT_LT(mallinfo2().uordblks, bytes + 1'000'000);
}

} // namespace
} // namespace Marlox
