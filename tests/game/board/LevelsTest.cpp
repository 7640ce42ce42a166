/*
 * Checks levels from both ends: each one listed in the content must be playable by touch to its
 * win, and a faulty file must be refused with a message that points to the fault. The first test
 * plays all levels in one run of the game, so the index it expects grows by one each time. The
 * second builds LevelFile directly from one path that is overwritten for each case.
 */
#include "engine/scene/Resources.h"
#include "game/board/LevelFile.h"
#include "tests/game/board/BoardTest.h"

#include <fmt/format.h>

namespace Marlox {
namespace {

TEST_F(Board, EveryShippedLevelFitsAFingerAndIsSolvedByTouch) {
    Launch();
    const std::size_t count = Resources::List("levels", ".json").size();
    // Without this floor an empty list would let the loop pass without playing anything.
    ASSERT_GE(count, 30);
    for (int index = 0; index < static_cast<int>(count); ++index) {
        SCOPED_TRACE(fmt::format("level {}", index + 1));
        EXPECT_TRUE(model()->modelSize.x <= 12 && model()->modelSize.y <= 16);
        // Outside colour mode two cubes of one colour look alike to the player though they are not
        // interchangeable, so a colour may occur only once per layer.
        for (const Ref<VoxelModelLayer> layer : model()->voxelLayers)
            for (const Ref<Voxel> cube : layer->voxels)
                EXPECT_TRUE(model()->swapByColor ||
                            std::ranges::count(layer->voxels, cube->color, &Voxel::color) == 1)
                    << "a picture with repeated colours must use colour mode";

        Playtest::Solve(*driver);
        ASSERT_EQ(levelIndex(), index + 1);
        Playtest::CheckBoard(*driver);
        LeaveWinScreen();
    }
}

TEST_F(Board, MalformedLevelNamesItsFileAndItsFault) {
    Launch();
    const std::string palette = R"("palette": {"a": "#102030"}, )";
    const std::string layers = R"("layers": [{"picture": ["aa."], )";
    // The first two cases have no layers at all, yet the palette fault is the one expected, so it
    // has to be found first. The layers prefix is left open for a case to close; its "aa." has
    // cubes on (0, 0) and (1, 0) and a gap on (2, 0).
    const std::pair<std::string, const char*> cases[] = {
        {R"("palette": {"a": "red"})", "palette.a: expected a colour"},
        {R"("palette": {"ab": "#102030"})", "palette.ab: a colour is named by one character"},
        {palette + R"("layers": [])", "layers: expected 1 to 16 layers"},
        {palette + R"("level": 3)", "level: unknown key"},
        {palette + R"("layers": [{"picture": ["aa", "a"]}])", "layers[0].picture[1]: the row is not as long"},
        {palette + R"("layers": [{"picture": ["ax"]}])", R"(picture[0]: "x" is not in the palette)"},
        {palette + R"("layers": [{"picture": [".."]}])", "picture: there is no cube"},
        {palette + layers + R"("fixed": [[2, 0]]}])", "fixed[0]: there is no cube on (2, 0)"},
        {palette + layers + R"("swaps": [[0, 0, 1]]}])", "swaps[0]: expected 4 numbers"},
        {palette + layers + R"("fixed": [[0, 0]], "swaps": [[0, 0, 1, 0]]}])",
         "a fixed cube cannot be swapped"},
        {palette + layers + R"("fixed": []}], "model": {"byColour": true})", R"(has no field "byColour")"},
    };
    for (const auto& [keys, fault] : cases) {
        WriteContent("levels/bad.json", "{" + keys + "}");
        EXPECT_THAT([] { LevelFile("levels/bad.json"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith("levels/bad.json: "), testing::HasSubstr(fault))));
    }
}

} // namespace
} // namespace Marlox
