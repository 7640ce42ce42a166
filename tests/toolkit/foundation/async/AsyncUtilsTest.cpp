/*
 * Tests the timed tasks and delayed actions: progress reports, scaled against real time, counting
 * frames and the simulated network delay. Tasks advance as the test lets frames or seconds pass,
 * so a check before that sees them unfinished. An action that throws does not stop the frame but
 * ends up among the logged faults.
 */
#include "toolkit/foundation/async/AsyncUtils.h"

#include "engine/core/Time.h"
#include "tests/toolkit/foundation/FoundationTest.h"
#include "toolkit/foundation/settings/BuildMode.h"

namespace OrvantaTools {
namespace {

using namespace AsyncUtils;
using namespace testing;
using Async = FoundationTest;

TEST_F(Async, ProgressRunsFromZeroToExactlyOne) {
    Frames();
    std::vector<float> reports;
    const auto report = [&](float progress) { reports.push_back(progress); };
    EXPECT_TRUE(SecondsWithProgress(0, report).done());
    SecondsWithProgress(0.04f, report);
    Frames(5);
    // The leading 1 is the whole output of the zero-length task. The other takes 0.04 seconds at
    // 60 frames a second, so a frame adds about 0.417, and the third would pass 1 and is held
    // there.
    EXPECT_THAT(reports, ElementsAre(1, 0, FloatNear(0.417f, 0.01f), FloatNear(0.833f, 0.01f), 1));
    // The missing callback does not throw at the call; the error is kept in the task and appears
    // when its result is read.
    EXPECT_THROW(SecondsWithProgress(1, {}).result(), NullReferenceError);
}

TEST_F(Async, OnlyRealTimeGoesOnDuringAPause) {
    Time::setTimeScale(0);
    Frames();
    std::string calls;
    ExecuteAfter(0.1f, [&] { calls += "scaled "; });
    ExecuteAfterRealTime(0.1f, [&] { calls += "real "; });
    const Task<> scaled = SecondsWithProgress(0.1f, [](float) {});
    const Task<> real = SecondsWithProgress(
        0.1f, [](float) {}, true);
    Pass(1);
    EXPECT_TRUE(real.done());
    EXPECT_FALSE(scaled.done());
    // Scaled waits stood still during the pause and can run out only from here on.
    Time::setTimeScale(1);
    Pass(1);
    EXPECT_EQ(calls, "real scaled ");
}

TEST_F(Async, CountsFrameEndsAndLogsAFailingAction) {
    EXPECT_TRUE(FramesCount(-5).done());
    ExecuteNextFrame({});
    ExecuteAfterFrames(3, [] { throw Error("third"); });
    Frames(2);
    EXPECT_THAT(TakeFaults(), IsEmpty());
    // The third frame end runs the action; after two nothing has been logged, which also shows
    // that the empty action before it does no harm.
    Frames();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("third")));
}

TEST_F(Async, TheInternetIsSlowOnlyOutsideARelease) {
    BuildModeSettings::instance()->_mode = BuildModeType::Test;
    const Task<> delay = SimulateInternetDelayIfDebug();
    // The default delay lies between the two checks, after 0.4 and before 0.6 seconds.
    Pass(0.4);
    EXPECT_FALSE(delay.done());
    Pass(0.2);
    EXPECT_TRUE(delay.done());
    BuildModeSettings::instance()->_mode = BuildModeType::Release;
    EXPECT_TRUE(SimulateInternetDelayIfDebug().done());
}

} // namespace

} // namespace OrvantaTools
