/*
 * Checks a cube's swap, selection and lift animations, and the tolerance of the colour comparison.
 * The board tests load a tiny level, start an animation, let game time pass and read back the
 * transform or the frame. Depth falls as a cube is lifted, so a raised cube has a smaller z than
 * one at rest.
 */
#include "tests/game/board/BoardTest.h"

namespace Marlox {
namespace {

float Depth(Ref<Voxel> cube) {
    return cube->transform()->localPosition().z;
}

TEST_F(Board, SwapMoveSnapsToHalfCellsAndKeepsTheLiftOnlyWhenAsked) {
    Load({"abc"});
    const Ref<Voxel> mover = CubeOn({0, 0}), mark = CubeOn({2, 0});
    // 1.25 and -1.25 lie midway between two half cells and must go outwards, to 1.5 and -1.5,
    // while 0.74 comes down to 0.5. The last two rows differ only in saveLiftUpPos, so that flag
    // alone decides their final depth.
    const struct {
        float markX;
        bool lifted, saveLiftUpPos;
        float x, z;
    } cases[] = {
        {1.25f, false, false, 1.5f, Voxel::restDepth}, {-1.25f, false, false, -1.5f, Voxel::restDepth},
        {0.74f, false, false, 0.5f, Voxel::restDepth}, {1.25f, true, true, 1.5f, Voxel::pressedDepth},
        {1.25f, true, false, 1.5f, Voxel::restDepth},
    };
    for (const auto& [markX, lifted, saveLiftUpPos, x, z] : cases) {
        mark->transform()->setLocalPosition({markX, -0.5f, Voxel::restDepth});
        if (lifted) {
            mover->LiftUp(Voxel::pressedDepth);
            Pass(0.3);
        }
        mover->SwitchTo2(mark, /*fromTop*/ false, /*fastest*/ true, saveLiftUpPos,
                         /*liftDownWhenComplete*/ false);
        EXPECT_TRUE(mover->SwapStarted());
        Pass(0.3);
        EXPECT_FALSE(mover->SwapStarted());
        EXPECT_EQ(mover->transform()->localPosition(), Vector3(x, -0.5f, z)) << markX << " " << lifted;
        // The fourth case ends lifted, so the cube is lowered before the next one starts.
        mover->LiftDown();
        Pass(0.3);
    }
}

TEST_F(Board, ANewSelectionOrLiftReplacesTheOneUnderWay) {
    Load({"ab"});
    const Ref<Voxel> cube = CubeOn({0, 0});
    // An inactive frame counts as alpha 0, whatever colour it still holds.
    const auto frameShown = [&] {
        return cube->selectFrame->gameObject()->activeSelf() ? cube->selectFrame->color().a : 0.f;
    };
    cube->Select();
    Pass(0.5);
    cube->Deselect();
    Pass(0.1);
    cube->Select();
    Pass(0.5);
    EXPECT_EQ(frameShown(), 1) << "the fade out was stopped before it could hide the frame";
    cube->Deselect();
    Pass(0.5);
    EXPECT_EQ(frameShown(), 0);

    int lowered = 0;
    cube->LiftUp(Voxel::pressedDepth);
    Pass(0.1);
    const float halfway = Depth(cube);
    EXPECT_LT(halfway, Voxel::restDepth);
    EXPECT_GT(halfway, Voxel::pressedDepth);
    cube->LiftDown([&] { ++lowered; });
    Pass(0.05);
    EXPECT_GT(Depth(cube), halfway) << "it goes down from where the lift had got to";
    cube->LiftUp(Voxel::pathDepth);
    Pass(0.3);
    EXPECT_EQ(Depth(cube), Voxel::pathDepth);
    EXPECT_EQ(lowered, 0) << "a lowering that was replaced does not call back";
    cube->LiftDown([&] { ++lowered; });
    Pass(0.3);
    EXPECT_EQ(Depth(cube), Voxel::restDepth);
    EXPECT_EQ(lowered, 1);
}

// The limit lies near a squared sum of 1e-10: 0.9e-5 gives 0.81e-10 and passes, 1.1e-5 gives
// 1.21e-10 and fails. Two channels off by 0.8e-5 would each pass alone but add up to 1.28e-10, and
// their opposite signs do not cancel.
TEST(CubeColour, SquaredDifferencesOfAllChannelsAddUp) {
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    const struct {
        Color other;
        bool same;
    } cases[] = {
        {grey, true},
        {{0.5f + 0.9e-5f, 0.5f, 0.5f, 1}, true},
        {{0.5f + 1.1e-5f, 0.5f, 0.5f, 1}, false},
        {{0.5f, 0.5f, 0.5f, 1 - 1.1e-5f}, false},
        {{0.5f + 0.6e-5f, 0.5f - 0.6e-5f, 0.5f, 1}, true},
        {{0.5f + 0.8e-5f, 0.5f - 0.8e-5f, 0.5f, 1}, false},
    };
    for (const auto& [other, same] : cases)
        EXPECT_EQ(SameColor(grey, other), same) << other.r << " " << other.g << " " << other.a;
}

} // namespace
} // namespace Marlox
