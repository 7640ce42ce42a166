/*
 * Covers spatial helpers and the components that write to UI labels and images. Each case loads a
 * small JSON scene, finds its components and compares computed bounds, containment, text or fill
 * with worked values.
 */
#include "engine/core/Time.h"
#include "tests/toolkit/foundation/FoundationTest.h"
#include "toolkit/foundation/components/InternetProgressView.h"
#include "toolkit/foundation/scene/Labels.h"
#include "toolkit/foundation/scene/Space.h"
#include "toolkit/foundation/settings/BuildInfo.h"

namespace OrvantaTools {
namespace {

using Space = FoundationTest;
using Labels = FoundationTest;

TEST_F(Space, BoundsHoldTheObjectAndItsActiveRenderers) {
    LoadObjects(R"({"name": "Root", "position": [1, 0, 0], "children": [
        {"position": [4, 0, 0], "components": {"SpriteRenderer": {"sprite": "ui/circle", "size": 2}}},
        {"position": [0, 9, 0], "active": false, "components": {"SpriteRenderer": {}}}]})");
    // The child sits at x = 1 + 4 = 5 and is 2 wide, so it spans 4 to 6; the root's own position
    // extends the box down to x = 1. The inactive child at y = 9 is left out.
    EXPECT_EQ(Utils::GetBoundsWithChildren(Scenes::FindObject("Root")->transform()),
              Bounds::Between({1, -1, 0}, {6, 1, 0}));
}

TEST_F(Space, TellsPointsInsideAColliderOrTheView) {
    EXPECT_THROW(Utils::IsInsideScreen({}), NullReferenceError);
    LoadObjects(
        R"({"components": {"BoxCollider": {}, "Camera": {"orthographic": true, "orthographicSize": 4}}})");
    EXPECT_TRUE(Utils::Contains(Scenes::Find<Collider>(), {0.7f, 0, 0}, 0.25f));
    // A point exactly at the margin counts as outside.
    EXPECT_FALSE(Utils::Contains(Scenes::Find<Collider>(), {0.75f, 0, 0}, 0.25f));
    // The upper edge, y = 4, still counts as visible, and a z behind the camera does not matter.
    EXPECT_TRUE(Utils::IsInsideScreen({0, 4, -5}));
    EXPECT_FALSE(Utils::IsInsideScreen({3, 0, 5}));
}

TEST_F(Labels, ShowTheBuildAndProgress) {
    LoadObjects(
        R"({"rect": {}, "components": {"Text": {}, "Image": {}, "BuildInfoView": {"buildInfo": "."}}})");
    const Ref<Text> label = Scenes::Find<Text>();
    EXPECT_EQ(label->text(), BuildInfoManager::buildInfo());
    Utils::ShowProgressbar(1, 4, label, nullptr);
    // A null label or image is skipped, so the text stays "1/4".
    Utils::ShowProgressbar(3, 4, nullptr, Scenes::Find<Image>());
    EXPECT_EQ(label->text(), "1/4");
    EXPECT_EQ(Scenes::Find<Image>()->fillAmount(), 0.75f);
}

TEST_F(Labels, TheNetworkRingTurnsAndRefillsDuringAPause) {
    LoadObjects(
        R"({"rect": {}, "components": {"Image": {}, "InternetProgressView": {"pic": ".", "speed1": 30, "speed2": 450}}})");
    Time::setTimeScale(0);
    // Progress at time scale 0 shows that unscaled time is used. 450 / 360 = 1.25 turns, which
    // leaves a fill of 0.25.
    Frames(60);
    EXPECT_NEAR(Scenes::Find<Image>()->transform()->localEulerAngles().z, 30, 0.01);
    EXPECT_NEAR(Scenes::Find<Image>()->fillAmount(), 0.25, 0.001);
}

} // namespace

} // namespace OrvantaTools
