/*
 * Moves a simulated mouse or finger over three boxes and compares the events that their listeners
 * report. The fixture gives each collider a listener that appends to one shared list, so a test
 * checks order as well as content. Positions are given in world units and turned into screen
 * points.
 */
#include "engine/physics/ColliderPointer.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "tests/engine/render/WorldTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Listener : public Component, public IColliderPointerHandler {
public:
    std::function<void(std::string)> heard;

    void OnColliderPressed() override { heard("press " + name()); }
    void OnColliderEntered() override { heard("enter " + name()); }
    void OnColliderReleased() override { heard("release " + name()); }
};

/// Boxes A, B and C in a row, with UI over the last.
class PointerOnColliders : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadWorld(R"({"name": "A", "position": [-1, 0, 0], "components": {"BoxCollider": {}}},
            {"name": "B", "components": {"BoxCollider": {}}},
            {"name": "C", "position": [1, 0, 0], "components": {"BoxCollider": {}}},
            {"rect": {}, "components": {"Canvas": {}}, "children": [
                {"rect": {"anchorMin": [0.7, 0], "margins": 0}, "components": {"Image": {}}}]})");
        for (const Ref<Collider> collider : Scenes::FindAll<Collider>())
            collider->gameObject()->AddComponent<Listener>()->heard = [this](std::string event) {
                events.push_back(std::move(event));
            };
    }

    /// Moves the mouse to that world x and runs two frames.
    void Mouse(float x, bool held) {
        platform.input().Mouse(OnScreen({x, 0}), held);
        Frames(2);
    }

    std::vector<std::string> events;
};

TEST_F(PointerOnColliders, PressEntersAndReleaseToThePressedOneEvenInAPause) {
    Time::setTimeScale(0);
    // Hovering without a press reports nothing, as the list begins with the press.
    Mouse(0, false);
    Mouse(-1, false);
    // Staying on A is silent, and so is leaving for empty space at -1.9, but coming back from
    // there enters A again.
    for (const float x : {-1.f, -0.9f, 0.f, -1.f, -1.9f, -1.f, 0.f})
        Mouse(x, true);
    // The release goes to the collider that was pressed, even though it is disabled by then and
    // the pointer is over B.
    Named<Collider>("A")->setEnabled(false);
    Mouse(0, false);
    EXPECT_THAT(events, ElementsAre("press A", "enter B", "enter A", "enter A", "enter B", "release A"));
}

TEST_F(PointerOnColliders, UIHidesColliders) {
    // The press lands on the UI, so C hears nothing. Dragging on to B still enters it, and the
    // later release has no pressed collider to go to.
    for (const float x : {1.f, 0.f, 1.f})
        Mouse(x, true);
    Mouse(1, false);
    EXPECT_THAT(events, ElementsAre("enter B"));
}

TEST_F(PointerOnColliders, SecondFingerIsIgnored) {
    platform.input().FingerDown(0, OnScreen({-1, 0}));
    Frames();
    platform.input().FingerDown(1, OnScreen({0, 0}));
    Frames();
    platform.input().FingerUp(1);
    Frames();
    // The second finger neither presses nor enters B, and lifting it does not release A, which the
    // first still holds.
    EXPECT_THAT(events, ElementsAre("press A"));
}

// The handler destroys A and then throws during the press, so the same tap has nothing left to
// release and one fault is logged. The tap on B shows that the pointer still works afterwards.
TEST_F(PointerOnColliders, HandlerMayDestroyItsObjectAndThrow) {
    Named<Listener>("A")->heard = [](std::string) {
        DestroyImmediate(Named<Listener>("A")->gameObject());
        throw Error("broken");
    };
    Tap(OnScreen({-1, 0}));
    Tap(OnScreen({0, 0}));
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("OnColliderPressed")));
    EXPECT_THAT(events, ElementsAre("press B", "release B"));
}

} // namespace
} // namespace Engine
