/*
 * Exercises the model beyond plain drags: layers, scrambling, hints, camera, tutorials, sound and
 * the authoring calls. The tests let game time pass and read the state of the live objects, often
 * once before and once after the moment at which something should change. Settings in config() are
 * changed after Load, on the game that is then running.
 */
#include "engine/core/Time.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "game/board/SoundManager.h"
#include "game/board/VoxelCamera.h"
#include "game/board/VoxelTutorial.h"
#include "game/board/VoxelTutorialSimple.h"
#include "game/board/ZoomTutorial.h"
#include "tests/game/board/BoardTest.h"

#include <fmt/format.h>

namespace Marlox {
namespace {

float Hint(Ref<Voxel> cube) {
    return cube->meshRenderer->propertyBlock().GetFloat("_HighlightOffset");
}

TEST_F(Board, LayersComeOneAfterAnotherInLineWithEachOther) {
    WriteLevel(
        R"({"picture": ["abc", "def"], "swaps": [[0, 0, 1, 0]]}, {"picture": ["...", "gh."], "swaps": [[0, 0, 1, 0]]})");
    Launch();
    PlayUntilShuffled();
    // Layers are stored in the order of the file and played from index 0, so the second stays
    // hidden until the first is solved. With its empty top row it is also 3 by 2, and cell (0, 0)
    // has the same x and y in both.
    const Ref<VoxelModelLayer> back = model()->voxelLayers[0], front = model()->voxelLayers[1];
    EXPECT_FALSE(front->voxels[0]->IsVisible());
    EXPECT_EQ(Vector2(front->voxels[0]->PlaceOf({})), Vector2(back->voxels[0]->PlaceOf({})));

    Drag({{0, 0}, {1, 0}});
    Pass(1);
    EXPECT_TRUE(front->voxels[0]->IsVisible() && back->voxels[0]->IsVisible());
    EXPECT_FALSE(model()->isComplete());
    Drag({{0, 0}, {1, 0}});
    Pass(0.5);
    EXPECT_EQ(levelIndex(), 1);
}

TEST_F(Board, ScramblesSpareFixedCubesAndLimitTheirCount) {
    const std::pair<const char*, int> cases[] = {
        {R"("randomVoxelCount": 2)", 2},
        {R"("randomVoxelCount": 99)", 5},
        {R"("randomVoxelCount": -3)", 0},
        {R"("randomVoxelCount": 1, "randomizeByPair": true)", 2},
        {R"("randomVoxelCount": 99, "randomizeByPair": true)", 5},
        {R"("randomVoxelCount": 1, "swapByColor": true)", 2},
    };
    for (const auto& [fields, misplaced] : cases) {
        // Six cubes less the fixed c leave five to scramble, which caps 99, while -3 counts as
        // none. One pair displaces two cubes. As a occurs twice, exchanging both would leave the
        // picture unchanged, yet in colour mode a count of 1 must still give two misplaced cubes.
        Load({"abc", "aef"}, R"("fixed": [[2, 1]])",
             fmt::format(R"({{"randomizeVoxels": true, {}}})", fields));
        EXPECT_EQ(model()->GetUnproperlyVoxels().size(), misplaced) << fields;
        Playtest::CheckBoard(*driver);
    }
}

TEST_F(Board, HintsSweepMisplacedCubesAndEndWithTheModel) {
    Load({"abcd"}, R"("swaps": [[0, 0, 3, 0]])");
    const Ref<Voxel> misplaced = CubeOn({0, 0}), proper = CubeOn({1, 0});
    Pass(8.5);
    EXPECT_EQ(Hint(misplaced), 0);
    Pass(2);
    EXPECT_EQ(std::pair(Hint(misplaced), Hint(proper)), std::pair(1.f, 0.f));

    // The row goes from "dbca" to "dcba", so b is now misplaced as well and the next hint has to
    // include it.
    Drag({{1, 0}, {2, 0}});
    Pass(3);
    EXPECT_EQ(Hint(proper), 0) << "a step puts the next hint off";
    Pass(1);
    EXPECT_GT(Hint(proper), 0);

    // By now all four cubes are out of place and each has a sweep running; together with the timer
    // that makes five tweens that must go with the model.
    const int running = Tweens::Count();
    DestroyImmediate(model()->gameObject());
    Pass(0.1);
    EXPECT_EQ(Tweens::Count(), running - 5) << "four sweeps and the timer";
}

TEST_F(Board, DraggingTheSkyTurnsThePictureWithinItsLimits) {
    Load({"ab"});
    driver->Down(0, {100, 250});
    driver->Move(0, {110, 250});
    driver->Move(0, {210, 250});
    // The turn is a starting -16.4 less 10 degrees for the 100 pixels of the second move, with
    // none for the first 10. At that rate the next 320 pixels would reach -58.4, but it stops at
    // -35, while 200 pixels of height take the tilt from 14.5 to -5.5. Angles are read from 0 to
    // 360, hence the 360.
    EXPECT_NEAR(model()->transform()->eulerAngles().y, 360 - 16.4 - 10, 0.01);
    driver->Move(0, {530, 50});
    EXPECT_NEAR(model()->transform()->eulerAngles().y, 360 - 35, 0.01);
    EXPECT_NEAR(model()->transform()->eulerAngles().x, 360 + 14.5 - 20, 0.01);
}

TEST_F(Board, SpreadingTwoFingersZoomsInAndOneFingerThenPans) {
    Load({"abc", "def"});
    config()->cameraIsOrtho = config()->useCameraZoom = true;
    VoxelCamera::insatcne()->BeginShowTutorial();
    Pass(4.1);
    const Ref<Camera> camera = Camera::main();
    const Ref<ZoomTutorial> hints = ZoomTutorial::instance();
    const float homeSize = camera->orthographicSize();
    EXPECT_EQ(hints->zoomInTutorial->alpha(), 1);

    Down({1, 0}, 0);
    Down({1, 1}, 1);
    Move({0, 0}, 0);
    driver->Move(1, {500, 800});
    // A smaller orthographic size shows less of the world, so zooming in lowers it.
    EXPECT_LT(camera->orthographicSize(), homeSize * 0.7f);
    EXPECT_EQ(Picture(), (Rows{"abc", "def"})) << "two fingers move no cube";
    Up(0);
    Up(1);
    Pass(4.1);
    EXPECT_FALSE(hints->zoomInTutorial->gameObject()->activeSelf());
    EXPECT_EQ(hints->zoomOutTutorial->alpha(), 1);

    driver->Down(0, {20, 200});
    driver->Move(0, {520, 200});
    // The picture is three cells wide, so 1.5 times the scale is half its width, and the 500
    // pixels of drag end with the camera at that edge.
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 1 - 1.5f * model()->transform()->localScale().x);
    Up();
    PressKey(Key::Z);
    Pass(1);
    EXPECT_EQ(camera->orthographicSize(), homeSize);
}

TEST_F(Board, FingersThatWereDownWhenZoomWasSwitchedOffDoNotLockTheBoard) {
    Load({"abc"});
    config()->cameraIsOrtho = config()->useCameraZoom = true;
    Pass(0.1);
    driver->Down(0, {100, 250});
    driver->Down(1, {200, 250});
    // The fingers go up only after zooming has been switched off. If they were still counted as
    // down, the one-finger drag below would move nothing.
    config()->useCameraZoom = false;
    Pass(0.1);
    Up(0);
    Up(1);
    Drag({{0, 0}, {1, 0}});
    EXPECT_EQ(Picture(), Rows{"bac"});
}

TEST_F(Board, FirstLevelIsSolvedByTheDragThatTheFingerShows) {
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(540, 1260), Vector2Int(1280, 720)}) {
        options.size = size;
        Launch();
        TapToPlay();
        const Ref<VoxelTutorialSimple> demo = VoxelTutorialSimple::instance();
        const auto tip = [&] { return Vector2(demo->finger->transform()->position()); };
        const auto presses = [&] { return demo->fingerClickImage->gameObject()->activeSelf(); };

        std::vector<Vector2> stroke;
        driver->WaitFor("the finger to press", presses);
        // The wait ended with the finger pressing, so at least one point is recorded and
        // stroke.front() exists. The points are taken frame by frame and replayed only after the
        // demonstration has let go.
        for (; presses(); driver->Frame())
            stroke.push_back(tip());
        driver->Down(0, stroke.front());
        for (const Vector2& point : stroke)
            driver->Move(0, point);
        Up();
        Pass(1.5);
        EXPECT_EQ(levelIndex(), 1) << size.x << "x" << size.y;
        EXPECT_EQ(demo->fingerImage->color().a, 0);
    }
}

TEST_F(Board, TwoTapGuideLeadsFromACubeToTheOneInItsPlaceAndShowsWhichAreFixed) {
    // Four cubes in a ring: each stands on the home of the one before it.
    Load({"abcd"}, R"("swaps": [[0, 0, 1, 0], [0, 0, 2, 0], [0, 0, 3, 0]])");
    // The row now reads "dabc": d stands in a's place and a in b's, which gives the order a, d, b,
    // a below.
    const Ref<Voxel> a = CubeOn({1, 0}), b = CubeOn({2, 0}), d = CubeOn({0, 0});
    const Ref<VoxelTutorial> guide = Scenes::Find<VoxelTutorial>();
    const auto mark = [](Ref<Voxel> cube) { return cube->meshRenderer->propertyBlock().GetFloat("_Fixed"); };
    // The cube must be unlocked and unmarked before its tap, and locked and marked after it. On
    // a's second turn this demands that the lock from its first tap was taken off again.
    const auto expectGuided = [&](Ref<Voxel> cube) {
        Pass(1.25);
        EXPECT_LT(cube->transform()->localPosition().z, Voxel::restDepth);
        EXPECT_LT(glm::distance(Vector2(guide->finger->transform()->position()),
                                Playtest::ScreenPointOfCell(cube->position)),
                  45);
        EXPECT_FALSE(cube->lockForRandomize);
        EXPECT_EQ(mark(cube), 0);
        Drag({cube->position});
        EXPECT_TRUE(cube->lockForRandomize);
        EXPECT_EQ(mark(cube), 1);
    };
    guide->BeginTutorial();
    // Taps move nothing, so the first cube, fixed by then, comes back as the one in the second's place.
    for (const Ref<Voxel>& cube : {a, d, b, a})
        expectGuided(cube);
    Pass(5);
    EXPECT_FALSE(guide->fingerImage->gameObject()->activeSelf());
}

TEST_F(Board, OneShotsOverlapAndALongSoundReplacesTheLastAndFadesOut) {
    Launch();
    const Ref<SoundManager> sounds = SoundManager::instance();
    RecordedAudio& audio = driver->platform().audio();
    const auto sounding = [&] {
        return std::ranges::count_if(audio.played, [&](const auto& sound) {
            return sound.endsAt > driver->platform().clock().monotonicSeconds();
        });
    };
    sounds->PlaySound(SoundID::Move);
    sounds->PlaySound(SoundID::Move);
    EXPECT_EQ(sounding(), 2);
    Pass(1);

    sounds->soundClips = {{.soundClip = Resources::Load<AudioClip>("win"), .id = SoundID::Win, .loop = true}};
    // The second Win takes the place of the first. Move is no longer in soundClips, so that call
    // must neither sound nor stop the loop, and the count stays at 1.
    for (const SoundID id : {SoundID::Win, SoundID::Win, SoundID::Move})
        sounds->PlaySound(id, true);
    sounds->Stop(false);
    // The fade has to end between 0.4 and 0.6 s after the stop.
    Pass(0.4);
    EXPECT_EQ(sounding(), 1);
    Pass(0.2);
    EXPECT_EQ(sounding(), 0);
}

TEST_F(Board, AuthoringSortsLooseCubesIntoLayersAndRestoresThePicture) {
    Load({"abc"}, R"("swaps": [[0, 0, 2, 0], [0, 0, 1, 0]])");
    model()->layerInPlay()->ResetToOriginPosition();
    EXPECT_EQ(Picture(), Rows{"abc"});
    EXPECT_TRUE(model()->layerInPlay()->atRest());

    const Ref<VoxelModel> loose = Instantiate(Resources::Load<VoxelModel>("board/Model"),
                                              Resources::CreateTemplate("Draft")->transform());
    // The two cubes at -1.5 share a layer and the one at 2.5 gets its own. Layers are ordered from
    // far to near, so the pair becomes voxelLayers[1].
    for (const float depth : {-1.5f, 2.5f, -1.5f})
        Instantiate(Resources::Load<Voxel>("board/Voxel"), loose->transform())
            ->transform()
            ->setLocalPosition({0, 0, depth});
    loose->CreateLayers();
    ASSERT_EQ(loose->voxelLayers.size(), 2);
    const Ref<VoxelModelLayer> near = loose->voxelLayers[1];
    EXPECT_EQ(std::tuple(near->name(), near->index, near->voxels.size()), std::tuple("Layer1", -1, 2));
    loose->HidelastLayer();
    // The second call must leave the first layer visible, though it is the only one still shown.
    loose->HidelastLayer();
    EXPECT_TRUE(loose->voxelLayers[0]->visible() && !near->visible());
    loose->ShowLastLayer();
    EXPECT_TRUE(near->voxels[1]->IsVisible());
}

} // namespace
} // namespace Marlox
