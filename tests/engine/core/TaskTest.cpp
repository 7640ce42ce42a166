/*
 * Measures waits in frames and follows where errors and endings go. A helper task awaits whatever
 * it is given and returns the number of frames that passed, so the results can be compared with
 * exact counts at 60 frames a second.
 */
#include "engine/core/Waits.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using Tasks = EngineTest;

template <class Awaitable>
Task<int> FramesSpentOn(Awaitable wait) {
    const int start = Time::frameCount();
    co_await wait;
    co_return Time::frameCount() - start;
}

Task<> FailLater() {
    co_await NextFrame();
    throw IOError("late");
}

TEST_F(Tasks, WaitsFollowTheirOwnClocks) {
    Time::setTimeScale(0.5f);
    const Task<int> scaled = FramesSpentOn(Seconds(1)), real = FramesSpentOn(RealSeconds(1));
    const Task<int> next = FramesSpentOn(NextFrame()), nested = FramesSpentOn(real);
    const Task<int> condition = FramesSpentOn(Until([] { return Time::frameCount() == 7; }));
    EXPECT_EQ(FramesSpentOn(Until([] { return true; })).result(), 0);
    Pass(3);
    // At half speed a scaled second takes 120 frames and a real one 60. Awaiting the running task
    // takes as long as that task, and the condition ends at frame 7, counted from 0.
    EXPECT_EQ(
        std::vector({scaled.result(), real.result(), next.result(), nested.result(), condition.result()}),
        std::vector({120, 60, 1, 60, 7}));
}

TEST_F(Tasks, ErrorGoesToTheAwaiterOrElseToTheLog) {
    const Task<int> awaiter = FramesSpentOn(FailLater());
    // The frame test comes first, so the null reference is used in a later frame and not while the
    // task starts.
    const Task<int> condition =
        FramesSpentOn(Until([] { return Time::frameCount() > 0 && Ref<Transform>()->alive(); }));
    Frames(2);
    EXPECT_THROW(awaiter.result(), IOError);
    EXPECT_THROW(condition.result(), NullReferenceError);
    // Errors kept for a task's result are not logged as well.
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());

    FailLater();
    Frames();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("IOError: late")));
}

TEST_F(Tasks, OutliveTheRoutineThatTheyAwait) {
    const Ref<GameObject> owner = GameObject::Create("Owner");
    const Task<int> task =
        FramesSpentOn([](Component&) -> Routine { co_await Seconds(100); }(*owner->transform()));
    Frames(3);
    Destroy(owner);
    Frames();
    // The routine would wait 100 s but ends with its owner, and its awaiter goes on: three frames
    // before the destruction and one after.
    EXPECT_EQ(task.result(), 4);
}

} // namespace
} // namespace Engine
