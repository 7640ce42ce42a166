/*
 * Checks how fingers and the mouse become a list of touches, and how markers are drawn for them.
 * The manager rebuilds its view of the input each frame, and the tests step frame by frame through
 * NextIds because an ended touch leaves the list one frame later. The marker test then runs the
 * view and its pool on top of the same list.
 */
#include "engine/core/Time.h"
#include "tests/toolkit/ui/UITest.h"
#include "toolkit/ui/input/TouchView.h"
#include "toolkit/ui/input/TouchesManager.h"
#include "toolkit/ui/input/TouchesView.h"

namespace OrvantaTools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The camera stands at (3, 4), so a finger in the middle of the screen, (270, 480), maps
        // to that world point.
        LoadObjects(
            R"({"position": [3, 4, -10], "components": {"Camera": {}}}, {"template": "toolkit/Touches"})");
        Frames();
        manager = TouchesManager::instance();
        // The event is raised before the new touch is added, so the first finger records 0 and the
        // second 1.
        manager->onInputDown.Subscribe([this] { sizesAtDown.push_back(manager->touches.size()); });
    }

    /// The ids in the list after one more frame.
    std::vector<int> NextIds() {
        Frames();
        std::vector<int> ids;
        for (const Touch& touch : manager->touches)
            ids.push_back(touch.id);
        return ids;
    }

    ScriptedInput& input = platform.input();
    Ref<TouchesManager> manager;
    std::vector<std::size_t> sizesAtDown;
};

TEST_F(Touches, FingersAreFollowedAndOneLeavingStartsTheOthersAfresh) {
    input.FingerDown(4, {270, 480});
    input.FingerDown(7, {10, 10});
    ASSERT_THAT(NextIds(), ElementsAre(4, 7));
    EXPECT_THAT(manager->GetTouch(4)->startWorldCoo, IsAt(3, 4));
    EXPECT_THAT(manager->GetTouch(7)->deltaScreenCoo(), IsAt(0, 0));

    input.FingerMove(7, {30, 15});
    input.FingerUp(4);
    // The lifted finger stays listed for the frame in which it ends, and the other keeps its start
    // point until then.
    ASSERT_THAT(NextIds(), ElementsAre(4, 7));
    EXPECT_THAT(manager->GetTouch(7)->deltaScreenCoo(), IsAt(20, 5));
    EXPECT_THAT(manager->GetTouch(7)->startScreenCoo, IsAt(10, 10));

    // One finger leaving clears the whole list for a frame. The remaining finger then comes back
    // as a new touch that starts where it is now and raises the event again, which adds the last
    // 0.
    EXPECT_THAT(NextIds(), IsEmpty());
    ASSERT_THAT(NextIds(), ElementsAre(7));
    EXPECT_THAT(manager->GetTouch(7)->startScreenCoo, IsAt(30, 15));
    EXPECT_THAT(sizesAtDown, ElementsAre(0, 1, 0));

    manager->inputEnabled = false;
    EXPECT_THAT(NextIds(), IsEmpty());
    EXPECT_EQ(sizesAtDown.size(), 3u);
}

TEST_F(Touches, TheMouseCountsOnlyWhileNoFingerIsDown) {
    input.Mouse({5, 6}, true);
    // The mouse has the id -1, which cannot clash with a finger's id from 0 up.
    EXPECT_THAT(NextIds(), ElementsAre(-1));
    input.Mouse({5, 6}, false);
    EXPECT_THAT(NextIds(), IsEmpty());

    input.Mouse({5, 6}, true);
    input.FingerDown(2, {50, 60});
    EXPECT_THAT(NextIds(), ElementsAre(2));
}

TEST_F(Touches, MarkersFollowTheFingersAndAreReusedAlsoInAPause) {
    // With time stopped the markers can appear and vanish only if their animations ignore the time
    // scale.
    Time::setTimeScale(0);
    platform.display().setSize({1080, 1920});
    const Ref<TouchesView> view = TouchesView::instance();
    for (int id = 0; id < 3; ++id)
        input.FingerDown(id, {100, 100});
    Frames(2);
    EXPECT_THAT(Scenes::FindAll<TouchView>(), IsEmpty());

    // The second round must take its markers from the pool, and the changed height shows that they
    // are placed anew.
    for (int round = 0; round < 2; ++round) {
        view->showTouches = true;
        input.FingerMove(2, {300, 500 + round});
        // This is long enough for the appearing animation to end, so the scale has reached 1.
        Pass(0.5);
        const std::vector<Ref<TouchView>> markers = Scenes::FindAll<TouchView>();
        ASSERT_EQ(markers.size(), 3u);
        EXPECT_THAT(markers[2]->transform()->position(), IsAt(300, 500 + round));
        EXPECT_EQ(markers[2]->transform()->localScale(), Vector3(1));
        EXPECT_FALSE(markers[2]->anim->isPlaying());

        view->showTouches = false;
        Frames(2);
        // A marker returns to the pool after its vanishing animation, not when it is switched off.
        // Ending with 3 in both rounds proves that no further markers were made.
        EXPECT_THAT(view->pool, IsEmpty());
        Pass(0.5);
        EXPECT_EQ(view->pool.size(), 3u);
        EXPECT_THAT(Scenes::FindAll<TouchView>(), IsEmpty());
    }
}

} // namespace

} // namespace OrvantaTools
