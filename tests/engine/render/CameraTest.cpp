/*
 * Checks the projections of Camera and the way CameraBlender moves the main camera between virtual
 * ones. The projection tests compare points with each other or with simple geometry. The blending
 * test drives real frames, since the blender acts as they pass.
 */
#include "engine/core/Time.h"
#include "engine/render/camera/CameraBlender.h"
#include "tests/engine/render/WorldTest.h"

namespace Engine {
namespace {

using Cameras = WorldTest;

TEST_F(Cameras, ScreenWorldAndRaysAgreeInBothProjections) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->transform()->setPosition({1, 2, -9});
    camera->transform()->setEulerAngles({10, -20, 5});
    const Vector3 world(-2, 1, 0);
    for (const bool orthographic : {false, true}) {
        camera->setOrthographic(orthographic);
        const Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), world), 1e-4f);
        const Ray ray = camera->ScreenPointToRay(screen);
        // The origin of the ray differs between the projections, so the distance is measured from
        // there.
        EXPECT_LT(glm::distance(ray.GetPoint(glm::distance(ray.origin, world)), world), 1e-4f);
        const Vector4 clip = camera->worldToClip() * Vector4(world, 1);
        // Dividing by w gives -1 to 1, which is brought to 0 to 1 and compared with the share of
        // the 540 by 960 screen.
        EXPECT_LT(glm::distance(Vector2(clip) / clip.w * 0.5f + 0.5f, Vector2(screen) / Vector2(540, 960)),
                  1e-5f);
    }
}

TEST_F(Cameras, NarrowScreenKeepsTheWidthOfTheMinimumAspect) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->setFieldOfView(90);
    camera->minimumAspect = 0.5f;
    platform.display().setSize({1000, 1000});
    // At 90 degrees the view reaches 2 up at depth 2, and a square screen is wider than the
    // minimum.
    EXPECT_NEAR(camera->WorldToViewportPoint({0, 2, 2}).y, 1, 1e-5f);
    platform.display().setSize({100, 1000});
    // The aspect is now 0.1, which would show only 0.2 to each side. The minimum of 0.5 keeps it
    // at 0.5 * 2 = 1.
    EXPECT_NEAR(camera->WorldToViewportPoint({1, 0, 2}).x, 1, 1e-5f);
}

TEST_F(Cameras, BlenderCutsToTheFirstBlendsToTheNextAndThenLeavesTheCameraAlone) {
    LoadObjects(R"({"components": {"Camera": {}, "CameraBlender": {}}, "children": [
        {"position": [0, 0, -10], "components": {"VirtualCamera": {"fieldOfView": 30}}},
        {"name": "Side", "active": false, "position": [4, 0, -10],
         "components": {"VirtualCamera": {"fieldOfView": 50}}}]})");
    const Ref<Transform> place = Camera::main()->transform();
    Frames(2);
    EXPECT_EQ(place->position(), Vector3(0, 0, -10));

    // The blend must go on while game time stands still.
    Time::setTimeScale(0);
    Named<Transform>("Side")->gameObject()->SetActive(true);
    Pass(0.5);
    // Half a second is half of the blend: x is midway from 0 to 4, and the field of view midway
    // from 30 to 50.
    EXPECT_NEAR(place->position().x, 2, 0.15f);
    EXPECT_NEAR(Camera::main()->fieldOfView(), 40, 1);
    Pass(0.6);
    EXPECT_EQ(place->position(), Vector3(4, 0, -10));

    place->setPosition({1, 1, 1});
    Frames();
    // With the blend over and nothing moving, the blender must not write its own position back.
    EXPECT_EQ(place->position(), Vector3(1, 1, 1));

    Named<VirtualCamera>("Side")->follow = Spawn<Camera>()->transform();
    Named<VirtualCamera>("Side")->follow->setPosition({0, 7, 0});
    Frames();
    // The virtual camera keeps its offset of (4, 0, -10) from the target, now at y = 7.
    EXPECT_EQ(place->position(), Vector3(4, 7, -10));
}

} // namespace
} // namespace Engine
