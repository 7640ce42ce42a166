/*
 * Drives the on-screen joystick with scripted fingers and keys and checks its direction, angle,
 * views and events. The fixture records drag events in moves and ends, so a test can tell movement
 * that is reported from movement that is merely held in the stick's state. Helpers advance a frame
 * after each finger action, because input is read once per frame.
 */
#include "toolkit/ui/input/Joystick.h"

#include "tests/toolkit/ui/UITest.h"

namespace OrvantaTools {
namespace {

using testing::ElementsAre;

class JoystickTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadUI(R"({"template": "toolkit/Joystick", "components": {"Joystick": {"maxDistance": 100}}})");
        stick = Joystick::instance();
        stick->Dragged.Subscribe([this](Vector2 delta) { moves.push_back(delta); });
        stick->DragEnded.Subscribe([this] { ++ends; });
    }

    void MoveTo(int finger, Vector2 point) {
        platform.input().FingerMove(finger, point);
        Frames();
    }
    /// Presses beside the point and moves onto it, which begins a drag there.
    void BeginAt(int finger, Vector2 point) {
        // A drag begins with movement and not with the press, hence the detour of 40 pixels.
        platform.input().FingerDown(finger, point - Vector2(40, 0));
        Frames();
        MoveTo(finger, point);
    }
    void Lift(int finger) {
        platform.input().FingerUp(finger);
        Frames();
    }

    Ref<Joystick> stick;
    std::vector<Vector2> moves;
    int ends = 0;
};

TEST_F(JoystickTest, ItAppearsUnderTheFingerAndReportsAClampedDirection) {
    const Vector2 origin{200, 400};
    BeginAt(0, origin);
    EXPECT_TRUE(stick->isDragging() && stick->originView->gameObject()->activeSelf());
    EXPECT_THAT(stick->originView->position(), IsAt(200, 400));

    // The direction is the offset divided by the maximum distance of 100 and cut to length 1, so
    // (0, 300) gives (0, 1). The angle is measured from straight up, with left positive. A zero
    // offset has no angle and keeps the 90 of the case before, so the order of the rows matters.
    const struct {
        Vector2 offset;
        Vector2 direction;
        float angle;
    } cases[] = {
        {{50, 0}, {0.5f, 0}, -90}, {{0, 300}, {0, 1}, 0},        {{-100, 0}, {-1, 0}, 90},
        {{0, 0}, {0, 0}, 90},      {{0, -20}, {0, -0.2f}, -180},
    };
    for (const auto& [offset, direction, angle] : cases) {
        MoveTo(0, origin + offset);
        EXPECT_THAT(stick->dragDir, IsAt(direction.x, direction.y));
        EXPECT_NEAR(stick->angle, angle, 0.01f);
        EXPECT_THAT(Vector2(stick->pointerView->position()) - origin,
                    IsAt(100 * direction.x, 100 * direction.y));
    }
    // The event carries the raw step from (50, 0) to (0, 300), not the clamped direction.
    EXPECT_THAT(moves[2], IsAt(-50, 300));

    // The finger rests at (200, 380) after the last case. Resetting makes that point the new
    // centre.
    stick->ResetDrag();
    EXPECT_THAT(stick->pointerView->position(), IsAt(200, 380));
    EXPECT_THAT(stick->dragDir, IsAt(0, 0));

    Lift(0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(stick->isMoving() || stick->pointerView->gameObject()->activeSelf());
    EXPECT_THAT(stick->dragDelta, IsAt(0, 0));
}

TEST_F(JoystickTest, AFixedStickStaysAndOnlyItsOwnerOrADeactivationEndsTheDrag) {
    stick->isFixed = true;
    BeginAt(0, {320, 480});
    // The fixed centre is at (270, 480), so the finger is 50 of 100 to the right.
    EXPECT_THAT(stick->dragDir, IsAt(0.5f, 0));
    BeginAt(1, {270, 900});
    EXPECT_THAT(stick->dragDir, IsAt(0, 1));
    // The second finger can steer, but the drag belongs to the first, so lifting the second ends
    // nothing.
    Lift(1);
    EXPECT_EQ(ends, 0);

    stick->setEnabled(false);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(stick->dragDir, IsAt(0, 0));
    EXPECT_TRUE(stick->originView->gameObject()->activeSelf());
}

TEST_F(JoystickTest, KeysDriveItSilently) {
    for (const Key key : {Key::W, Key::UpArrow, Key::A})
        platform.input().KeyDown(key);
    Frames(3);
    EXPECT_TRUE(stick->isMoving() && !stick->isDragging());
    // Two keys for the same direction count once: (-1, 1) is scaled to length 1. Added up they
    // would give about (-0.45, 0.89).
    EXPECT_THAT(stick->dragDir, IsAt(-0.7071f, 0.7071f));

    for (const Key key : {Key::W, Key::UpArrow, Key::A})
        platform.input().KeyUp(key);
    Frames(3);
    EXPECT_FALSE(stick->isMoving());
    EXPECT_THAT(moves, ElementsAre());
    EXPECT_EQ(ends, 0);
}

} // namespace

} // namespace OrvantaTools
