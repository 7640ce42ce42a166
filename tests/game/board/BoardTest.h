#pragma once

#include "engine/platform/TemporaryFolder.h"
#include "game/board/GameConfig.h"
#include "game/board/VoxelModel.h"
#include "tools/playtest/BoardPlay.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Marlox {

using Rows = std::vector<std::string>;

/// The real game, played through the test driver, with a level of the test's own as its first.
/// A test fails when a fault was logged.
class Board : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(errors.str(), ""); }

    /// Adds a content file for the next start.
    void WriteContent(const std::string& path, std::string_view text);
    /// Starts the app and waits for the menu to be uncovered.
    void Launch();
    /// Makes these layers level 1. Each letter is a colour of its own.
    void WriteLevel(std::string_view layers, std::string_view model = "{}");
    /// Plays a level of one layer, whose other keys are in `more`, from the end of its shuffle.
    void Load(const Rows& picture, std::string_view more = "", std::string_view model = "{}");
    /// Leaves the menu by a tap on the sky.
    void TapToPlay();
    void PlayUntilShuffled();
    /// Takes every reward and goes on to the next menu.
    void LeaveWinScreen();

    void Drag(std::vector<Vector2Int> cells) { Playtest::Drag(*driver, cells); }
    void Down(Vector2Int cell, int finger = 0) { driver->Down(finger, Playtest::ScreenPointOfCell(cell)); }
    void Move(Vector2Int cell, int finger = 0) { driver->Move(finger, Playtest::ScreenPointOfCell(cell)); }
    void Up(int finger = 0) { driver->Up(finger); }
    void Pass(double seconds) { driver->Wait(seconds); }
    void PressKey(Key key);

    /// The layer in play by its cubes' logical cells, in the letters of its file.
    static Rows Picture();
    static Ref<VoxelModel> model() { return VoxelModel::instance(); }
    static Ref<GameConfig> config() { return GameConfig::instance(); }
    static Ref<Voxel> CubeOn(Vector2Int cell) { return model()->layerInPlay()->FindVoxelByPos({cell, 0}); }
    static int levelIndex();

    TemporaryFolder content;
    Playtest::Options options{.content = content.path()};
    std::ostringstream errors;
    std::optional<Playtest::Driver> driver;
};

} // namespace Marlox
