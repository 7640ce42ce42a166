/*
 * Checks that themes, virtual cameras and the cinematic rig change what is seen. The tests launch
 * the game, drive its singletons or components they add themselves, and read the result back from
 * render settings, a camera or a transform. Where a component works frame by frame, time has to
 * pass between the change and the check.
 */
#include "engine/render/RenderSettings.h"
#include "game/look/CameraSelector.h"
#include "game/look/CameraSwitch.h"
#include "game/look/ListThemeSetters.h"
#include "game/look/ThemeSet.h"
#include "tests/game/board/BoardTest.h"

namespace Marlox {
namespace {

using namespace BaseHC::ThemeSet;
using BaseHC::ThemeSet::ThemeSet;
using Look = Board;

TEST_F(Look, SettersFollowTheThemeAndSkipAnIndexThatTheyLack) {
    Launch();
    const Ref<ThemeSet> themes = ThemeSet::instance();
    ASSERT_GE(themes->SetsCount(), 4);
    EXPECT_EQ(RenderSettings::current().skybox, themes->Themes()[ThemeSet::activeSet()]->skybox);

    const Ref<GameObject> object = GameObject::Create("Spare");
    const Ref<Camera> camera = object->AddComponent<Camera>();
    object->AddComponent<CameraThemeSetter>()->colors = {Color::red, Color::green};
    driver->Frame();
    // Index 1 gives the camera green, the second of its two colours, and 3 is beyond that list, so
    // green stays. The skybox stops at theme 3, although activeSet ends at -1.
    for (const int index : {1, 3, 99, -1})
        ThemeSet::ThemeSetChanged().Raise(index);
    EXPECT_EQ(ThemeSet::activeSet(), -1);
    EXPECT_EQ(RenderSettings::current().skybox, themes->Themes()[3]->skybox);
    EXPECT_EQ(camera->backgroundColor, Color::green);
}

TEST_F(Look, EveryVirtualCameraShowsThePictureFromAnotherPlace) {
    Launch();
    std::vector<Vector2> corners;
    for (int index = 0; index < 5; ++index) {
        CameraSwitch::instance()->ActivateCamera(index);
        Pass(1.5);
        const Vector2 corner = Playtest::ScreenPointOfCell({6, 5});
        EXPECT_TRUE((Rect{0, 0, 540, 960}).Contains(corner)) << index;
        EXPECT_THAT(corners, testing::Not(testing::Contains(corner))) << index;
        corners.push_back(corner);
    }
    // Activating index 7, past the five used above, leaves no virtual camera live.
    CameraSwitch::instance()->ActivateCamera(7);
    EXPECT_FALSE(VirtualCamera::live());
}

TEST_F(Look, CinematicRigCoversAQuarterOfTheWayEachFrame) {
    Launch();
    const auto rig = GameObject::Create("Rig")->AddComponent<BaseHC::CameraSelector>();
    rig->cameraParent = rig->transform();
    rig->cinematicPlacement = GameObject::Create("Goal")->transform();
    rig->cinematicPlacement->setPosition({8, 0, 0});
    rig->StartCinematic();
    driver->Frame();
    EXPECT_NEAR(rig->transform()->position().x, 2, 1e-4);
}

} // namespace
} // namespace Marlox
