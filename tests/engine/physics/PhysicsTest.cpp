/*
 * Checks ray casts, closest points, character moves and rigid bodies against boxes in small worlds
 * loaded from JSON. Each test finds its objects by name and compares the outcome with a place
 * worked out by hand. Queries and character moves take effect at once, while bodies move as Pass
 * lets time go by.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/render/WorldTest.h"

namespace Engine {
namespace {

using Colliders = WorldTest;

/// Its top is at y = 0.
const std::string ground =
    R"({"position": [0, -0.05, 0], "components": {"BoxCollider": {"size": [99, 0.1, 99]}}})";

TEST_F(Colliders, RayHitsTheFirstActiveBoxAheadOfIt) {
    LoadWorld(
        R"({"name": "Far", "position": [0, 0, 5], "scale": [4, 1, 2], "components": {"BoxCollider": {}}},
        {"name": "Turned", "rotation": [0, 0, 45], "components": {"BoxCollider": {"center": [0, 0, 1]}}},
        {"name": "Off", "position": [0, 0, -3], "components": {"BoxCollider": {"enabled": false}}},
        {"name": "Flat", "position": [0, 0, -4], "scale": 0, "components": {"BoxCollider": {}}})");
    // Turned begins at z = 0.5, 10.5 from the first origins. Its 45 degree turn reaches out to x =
    // 0.707, so 0.65 hits, but (0.45, 0.45) lies 0.64 along a turned axis, past the half size of
    // 0.5, and the ray goes on to Far at z = 4. A ray from z = 1 starts inside Turned, which is no
    // hit.
    const std::tuple<Vector3, std::string, float> cases[] = {
        {{0, 0, -10}, "Turned", 10.5f},   {{0.65f, 0, -10}, "Turned", 10.5f},
        {{0.45f, 0.45f, -10}, "Far", 14}, {{0, 0, 1}, "Far", 3},
        {{2.1f, 0, -10}, "", 0},          {{0, 0, 7}, "", 0},
    };
    for (const auto& [origin, name, distance] : cases) {
        const std::optional<RaycastHit> hit = Physics::Raycast({origin});
        EXPECT_EQ(hit ? hit->collider->name() : "", name) << origin.x << " " << origin.z;
        EXPECT_NEAR(hit ? hit->distance : 0, distance, 1e-4f);
    }
    EXPECT_FALSE(Physics::Raycast({{0, 0, -10}}, 10));
}

TEST_F(Colliders, ClosestPointFollowsTurnAndScale) {
    LoadWorld(R"({"name": "Box", "position": [1, 0, 0], "rotation": [0, 0, 90], "scale": [4, 1, 1],
        "components": {"BoxCollider": {}}})");
    const Ref<Collider> box = Named<Collider>("Box");
    // The quarter turn lays the length of 4 along y, so the box spans x from 0.5 to 1.5 and y from
    // -2 to 2.
    EXPECT_LT(glm::distance(box->ClosestPoint({9, 9, 0.25f}), Vector3(1.5f, 2, 0.25f)), 1e-5f);
    EXPECT_EQ(box->ClosestPoint({1.1f, 1.7f, 0.3f}), Vector3(1.1f, 1.7f, 0.3f));
}

TEST_F(Colliders, CharacterLandsSlidesAlongAWallAndNeverPassesThrough) {
    LoadWorld(ground + R"(, {"position": [3, 0, 0], "components": {"BoxCollider": {"size": [0.02, 9, 99]}}},
        {"name": "Walker", "position": [0, 3, 0], "components": {"CharacterController": {}, "BoxCollider": {}}})");
    const Ref<CharacterController> walker = Named<CharacterController>("Walker");
    walker->Move({0, -1, 0});
    EXPECT_FALSE(walker->isGrounded());
    walker->Move({20, -20, 4});
    // The wall's face at x = 2.99 less a half width of 0.5 gives 2.49, and z keeps its full 4.
    EXPECT_LT(glm::distance(walker->transform()->position(), Vector3(2.49f, 1, 4)), 0.01f);
    EXPECT_TRUE(walker->isGrounded());
    walker->Move(Vector3(std::numeric_limits<float>::infinity()));
    EXPECT_NEAR(walker->transform()->position().y, 1, 0.01f);
}

TEST_F(Colliders, BodyWaitsWhileKinematicThenFliesFallsAndComesToRest) {
    LoadWorld(ground + R"(, {"name": "Body", "position": [0, 2, 0],
        "components": {"Rigidbody": {"isKinematic": true, "angularVelocity": [0, 1, 0]}, "BoxCollider": {}}})");
    const Ref<Rigidbody> body = Named<Rigidbody>("Body");
    body->AddVelocityChange({9, 9, 9});
    Pass(1);
    EXPECT_EQ(body->transform()->position(), Vector3(0, 2, 0));

    body->isKinematic = false;
    body->AddVelocityChange({2, 5, 0});
    Pass(1);
    // The push of 9 given while kinematic must be gone, or x would be near 11. Gravity takes back
    // about 4.9 of the 5 units of rise.
    EXPECT_LT(glm::distance(body->transform()->position(), Vector3(2, 2, 0)), 0.15f);
    // One radian is 57.3 degrees, so the kinematic second added no turn.
    EXPECT_NEAR(body->transform()->eulerAngles().y, 57.3f, 2);
    Pass(3);
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.01f);
    EXPECT_LT(glm::length(body->velocity), 0.01f);
}

} // namespace
} // namespace Engine
