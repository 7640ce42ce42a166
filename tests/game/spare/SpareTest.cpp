/*
 * Exercises swipe input, a stick-driven character, an object selector, a ragdoll and a process
 * timer. The fixture builds objects from inline JSON, in which "." and relative paths link
 * components to one another. The tests then send input or call the components and compare
 * positions, velocities or states.
 */
#include "engine/scene/Lifetime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "game/spare/InputProcessor.h"
#include "game/spare/Process.h"
#include "game/spare/character/PlayerCharacter.h"
#include "game/spare/character/SimpleRagdoll.h"
#include "tests/game/GameTest.h"
#include "toolkit/ui/input/TouchesManager.h"

namespace Marlox {
namespace {

using namespace HcUtils;

class Spare : public GameTest {
protected:
    Ref<Transform> Place(std::string_view object) {
        WriteContent("templates/Spare.json", object);
        return Instantiate(Resources::Load<GameObject>("Spare"))->transform();
    }
};

TEST_F(Spare, EachTouchYieldsOneSwipe) {
    using enum InputProcessor::SwipeType;
    // A slight slant still counts, so (-12, 1) is Left, but (12, 6) is None. The exact diagonal
    // (12, -12) goes to Down.
    const std::pair<Vector2, InputProcessor::SwipeType> cases[] = {
        {{0, 12}, Up}, {{12, 0}, Right}, {{12, -12}, Down}, {{-12, 1}, Left}, {{12, 6}, None}};
    for (const auto& [delta, swipe] : cases)
        EXPECT_EQ(InputProcessor::SwipeProcessing(delta), swipe);

    LoadObjects(R"({"components": {"Camera": {}, "TouchesManager": {}, "InputProcessor": {}}})");
    // The wait starts before the strokes: 90 upward leaves it pending, 200 completes it.
    const Task<> swiped = InputProcessor::instance()->AwaitSwipe(Up);
    Swipe({100, 100}, {100, 190});
    EXPECT_FALSE(swiped.done());
    Frames(2);
    Swipe({100, 100}, {100, 300});
    EXPECT_TRUE(swiped.done());
    EXPECT_EQ(InputProcessor::instance()->lastSwipe, None);
}

TEST_F(Spare, TheCharacterTurnsAndWalksWhereTheStickPoints) {
    const Ref<Transform> hero = Place(R"({"position": [50, 0, 0], "components": {
        "CharacterController": {}, "Animator": {}, "CharacterRotator": {}, "CharacterView": {"animator": "."},
        "CharacterMover": {"_controller": "."}, "PlayerCharacter": {"_mover": ".", "_rotator": ".", "_view": "."}}})");
    PlayerCharacter::instance()->OnDragged({}, {0.5f, 0});
    Pass(0.5);
    const Vector3 start = hero->position();
    Pass(1);
    PlayerCharacter::instance()->OnDragEnded();
    Pass(1);
    // In the two seconds after `start`, one with the stick held and one after its release, the
    // hero covers 1.5 along x while falling 6.
    EXPECT_LT(glm::distance(hero->position() - start, Vector3(1.5, -6, 0)), 0.2f);
}

TEST_F(Spare, TheRagdollTakesThePoseAndTheSelectorWrapsRound) {
    const Ref<Transform> root =
        Place(R"({"components": {"ObjectSelector": {"index": 3, "objects": ["Doll", "Body"]}}, "children": [
        {"name": "Body", "children": [{"name": "Arm", "position": [1, 2, 3]}]},
        {"name": "Doll", "components": {"SimpleRagdoll": {"baseTransform": "../Body"}}, "children": [{"name": "Arm", "components": {"Rigidbody": {}}}]}]})");
    // Index 3 over two objects wraps to 1, which is Body, so Doll is inactive and the lookup below
    // has to include inactive objects.
    EXPECT_FALSE(root->Find("Doll")->gameObject()->activeSelf());
    const Ref<SimpleRagdoll> doll = root->GetComponentInChildren<SimpleRagdoll>(true);
    doll->Set();
    doll->Activate({0, 5, 0});
    EXPECT_EQ(root->Find("Doll/Arm")->position(), Vector3(1, 2, 3));
    EXPECT_EQ(doll->rigidbodies.at(0)->velocity, Vector3(0, 5, 0));
}

TEST(Process, FinishesOnlyPastItsDuration) {
    Process process(0);
    EXPECT_FALSE(process.StopIsFinished());
    process.OnUpdate(0.25f);
    process.OnUpdate(0.25f);
    // Zero progress is not past a duration of 0, but 0.25 is. The second update adds nothing, so
    // progress stays at 0.25 instead of 0.5.
    EXPECT_EQ(process.progress(), 0.25f);
    EXPECT_TRUE(process.StopIsFinished());
    EXPECT_FALSE(process.isGoing);
}

} // namespace
} // namespace Marlox
