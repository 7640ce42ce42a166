/*
 * Drives the board with touches and compares the resulting letters: which steps a drag may take,
 * when cells change and when presses are refused. A step changes the logical cells at once while
 * the cubes travel after them, so Picture can be right before the movement has ended. Cells are x,
 * y with y upwards, so the last string of a picture is y = 0.
 */
#include "engine/core/Time.h"
#include "engine/render/renderers/WorldText.h"
#include "game/flow/MarloxCoreGameManager.h"
#include "game/look/CameraSwitch.h"
#include "tests/game/board/BoardTest.h"
#include "tools/playtest/Monkey.h"

namespace Marlox {
namespace {

TEST_F(Board, PressedCubeWalksTheDraggedPath) {
    // In the corner case a passes b and then d, which gives "bd" over "ca".
    const struct {
        const char* what;
        Rows picture;
        const char* more;
        std::vector<Vector2Int> cells;
        Rows result;
    } cases[] = {
        {"fills in skipped cells", {"abcd"}, "", {{0, 0}, {3, 0}}, {"bcda"}},
        {"turns corners", {"ab", "cd"}, "", {{0, 1}, {1, 1}, {1, 0}}, {"bd", "ca"}},
        {"stops at a gap", {"ab.c"}, "", {{0, 0}, {3, 0}}, {"ba.c"}},
        {"stops at a fixed cube", {"abcd"}, R"("fixed": [[2, 0]])", {{0, 0}, {3, 0}}, {"bacd"}},
        {"never leaves from a fixed cube", {"abc"}, R"("fixed": [[0, 0]])", {{0, 0}, {1, 0}}, {"abc"}},
        {"ignores a diagonal", {"ab", "cd"}, "", {{0, 0}, {1, 1}}, {"ab", "cd"}},
    };
    for (const auto& [what, picture, more, cells, result] : cases) {
        Load(picture, more);
        Drag(cells);
        EXPECT_EQ(Picture(), result) << what;
        // A drag counts as one move however many steps it takes, and as none if it changed
        // nothing.
        EXPECT_EQ(MarloxCoreGameManager::instance()->MoveCount(), result == picture ? 0 : 1) << what;
        Playtest::CheckBoard(*driver);
    }
}

TEST_F(Board, AFingerNearTheFarEdgeOfTheNextCubeTakesOneStepFromEveryCamera) {
    const struct {
        Vector2Int to;
        Rows result;
    } cases[] = {
        {{2, 1}, {"abc", "dfe", "ghi"}},
        {{0, 1}, {"abc", "edf", "ghi"}},
        {{1, 2}, {"aec", "dbf", "ghi"}},
        {{1, 0}, {"abc", "dhf", "gei"}},
    };
    for (int camera = 0; camera < 5; ++camera) {
        for (const auto& [to, result] : cases) {
            Load({"abc", "def", "ghi"});
            CameraSwitch::instance()->ActivateCamera(camera);
            Pass(1.5);
            // The finger will stop 0.45 of a cell beyond the neighbour's centre, for {2, 1} at x =
            // 2.45, still inside the cell that ends at 2.5.
            Down({1, 1});
            // Seen from aside, the cells that the moving cubes leave show the sides of their neighbours.
            driver->Move(0, Playtest::ScreenPointOfCell(to, Vector2(to - Vector2Int(1, 1)) * 0.45f));
            Pass(0.5);
            Up();
            Pass(0.5);
            EXPECT_EQ(Picture(), result) << "camera " << camera << ", to " << to.x << ", " << to.y;
        }
    }
}

TEST_F(Board, CellsChangeWhenAStepStartsAndCubesFollowAtTheirSpeeds) {
    Load({"abc"});
    const Ref<Voxel> walker = CubeOn({0, 0}), displaced = CubeOn({1, 0});
    const std::size_t sounds = driver->platform().audio().played.size();
    Down({0, 0});
    Move({1, 0});
    EXPECT_EQ(Picture(), Rows{"bac"});
    EXPECT_EQ(driver->platform().audio().played.size(), sounds + 1);
    Pass(0.2);
    EXPECT_TRUE(walker->standsOnItsCell() && !displaced->standsOnItsCell());
    Pass(0.5);
    EXPECT_EQ(walker->transform()->localPosition().z, Voxel::pressedDepth)
        << "it stays lifted while it is held";
    EXPECT_EQ(displaced->transform()->localPosition(), displaced->PlaceOf({0, 0, 0}));
}

TEST_F(Board, PathWaitsForTheReleaseWhenSoConfiguredAndCanBeTakenBack) {
    Load({"abc", "def", "ghi"});
    config()->swapWhenTouchUp = true;
    Down({0, 0});
    // The path grows to (2, 2) and is then taken back to (2, 1), so on release g passes h, i and f
    // but not c.
    for (const Vector2Int& cell : {Vector2Int(2, 0), Vector2Int(2, 2), Vector2Int(2, 1)})
        Move(cell);
    Pass(1);
    EXPECT_EQ(Picture(), (Rows{"abc", "def", "ghi"}));
    Up();
    Pass(1.5);
    EXPECT_EQ(Picture(), (Rows{"abc", "deg", "hif"}));
}

TEST_F(Board, PathNeverCrossesItself) {
    Load({"abc", "def", "ghi"});
    config()->swapWhenTouchUp = true;
    // h walks over (1, 1), (1, 2) and (0, 2) to (0, 1). Going on to (2, 1) would cross (1, 1)
    // again, so the path ends there and f stays.
    Drag({{1, 0}, {1, 2}, {0, 2}, {0, 1}, {2, 1}});
    EXPECT_EQ(Picture(), (Rows{"dac", "hbf", "gei"}));
}

TEST_F(Board, RefusesPressesDuringTheShuffleAndTheChain) {
    WriteLevel(R"({"picture": ["abcd", "efgh"], "swaps": [[0, 1, 3, 1]]})");
    Launch();
    EXPECT_FALSE(CubeOn({0, 1})->standsOnItsCell()) << "the menu shows the finished picture";
    TapToPlay();
    Drag({{0, 0}, {1, 0}});
    Pass(1.5);
    EXPECT_EQ(Picture(), (Rows{"dbca", "efgh"}));

    Down({0, 0});
    Move({3, 0});
    Up();
    // No wait comes before this drag, so it falls into the walk of e. The top row staying "dbca"
    // shows that it was refused.
    Drag({{0, 1}, {1, 1}});
    EXPECT_EQ(Picture(), (Rows{"dbca", "fghe"}));
}

TEST_F(Board, CubesThatAPauseKeptFromJumpingCannotBeDragged) {
    WriteLevel(R"({"picture": ["abc", "def"], "swaps": [[0, 1, 2, 0]]})");
    Launch();
    TapToPlay();
    // At a time scale of 0 the jumps of f and a make no headway, however long the wait. The scale
    // goes back to 1 before CheckBoard so that they can land.
    Time::setTimeScale(0);
    Pass(2);
    Down({1, 1});
    Move({0, 1});
    Move({2, 0});
    Up();
    Time::setTimeScale(1);
    Playtest::CheckBoard(*driver);
    EXPECT_EQ(Picture(), (Rows{"fbc", "dea"}));
}

TEST_F(Board, CompletedLayerStaysInertAndWinsOnce) {
    Load({"abc"}, R"("swaps": [[0, 0, 1, 0]])");
    config()->secondaryVoxelSpeed = 4; // The displaced cube lands between the completion and the win.
    Down({0, 0});
    Move({1, 0});
    Pass(0.2);
    ASSERT_TRUE(model()->isComplete());
    // The finger still holds b and tries to step back, which would undo the picture. An index of 1
    // at the end, not 2, shows that the win came once.
    Move({0, 0});
    Pass(0.2);
    Up();
    Drag({{0, 0}, {1, 0}, {0, 0}});
    Pass(3);
    EXPECT_EQ(Picture(), Rows{"abc"});
    EXPECT_EQ(levelIndex(), 1);
}

TEST_F(Board, ColourModeTakesAnyCubeOfTheRightColour) {
    for (const bool byColor : {false, true}) {
        // The layer starts as "baa", and walking b to the end leaves the two a cubes in each
        // other's place. The letters match in both modes, but only colour mode accepts that as
        // complete.
        Load({"aab"}, R"("swaps": [[0, 0, 2, 0]])", byColor ? R"({"swapByColor": true})" : "{}");
        Drag({{0, 0}, {2, 0}});
        EXPECT_EQ(Picture(), Rows{"aab"});
        EXPECT_EQ(model()->isComplete(), byColor);
    }
}

TEST_F(Board, DraggingFromAFixedCubeShowsTheWrongSideOnce) {
    Load({"abc"}, R"("fixed": [[0, 0]])");
    const Ref<WorldText> label = MarloxCoreGameManager::instance()->wrongSideText;
    Down({0, 0});
    Move({1, 0});
    Pass(0.4);
    // A further cell in the same touch must not start the label over: it is still full now and
    // gone 1 s later.
    Move({2, 0});
    EXPECT_GT(label->color().a, 0.95f);
    Pass(1);
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

TEST_F(Board, WildTouchesLeaveEveryCubeOnItsOwnCell) {
    for (const bool onRelease : {false, true}) {
        Load({"abcde", "fg.ij", "klmno", "pqrst", "uvwxy"},
             R"("fixed": [[1, 1], [3, 2]], "swaps": [[0, 0, 4, 4]])");
        config()->swapWhenTouchUp = onRelease;
        Playtest::Monkey(*driver, 300);
        // Guards against a run whose touches moved next to nothing.
        EXPECT_GT(MarloxCoreGameManager::instance()->MoveCount(), 10);
    }
}

} // namespace
} // namespace Marlox
