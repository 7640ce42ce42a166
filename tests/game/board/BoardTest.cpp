/*
 * Writes level files into a temporary content folder, starts the game on them and plays it through
 * the driver. A level has to be written before the Launch that should show it, and Load runs the
 * whole order: write, launch, leave the menu, wait for the shuffle. Picture closes the circle by
 * turning cube colours back into the letters that WriteLevel gave them.
 */
#include "tests/game/board/BoardTest.h"

#include "app/Application.h"
#include "game/flow/MarloxRoot.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "tools/playtest/Targets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Marlox {

void Board::WriteContent(const std::string& path, std::string_view text) {
    std::filesystem::create_directories((content.path() / path).parent_path());
    std::ofstream(content.path() / path) << text;
}

void Board::Launch() {
    driver.emplace(options, Application::Module(), errors, errors);
    driver->WaitFor("the menu", [] {
        return Playtest::FindActive("MarloxMainMenuWindow") && !Playtest::FindActive("Loader");
    });
}

void Board::WriteLevel(std::string_view layers, std::string_view model) {
    Json palette;
    // The letter's own code is the red channel: 'a' is 97, hex 61, and becomes #618040. Picture
    // relies on this.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        palette[std::string(1, letter)] = fmt::format("#{:02x}8040", int{letter});
    WriteContent("levels/01.json", fmt::format(R"({{"palette": {}, "model": {}, "layers": [{}]}})",
                                               palette.dump(), model, layers));
}

void Board::Load(const Rows& picture, std::string_view more, std::string_view model) {
    // The comma is written only when there are further keys, as a trailing one would be invalid
    // JSON.
    WriteLevel(fmt::format(R"({{"picture": {}{}{}}})", Json(picture).dump(), more.empty() ? "" : ", ", more),
               model);
    Launch();
    PlayUntilShuffled();
}

void Board::TapToPlay() {
    driver->Tap(Vector2(options.size) * Vector2(0.5f, 0.16f));
}

void Board::PlayUntilShuffled() {
    TapToPlay();
    driver->WaitFor("the shuffle", [] { return model()->layerInPlay()->takesPresses(); });
    Pass(0.5);
}

// The condition itself plays: at each poll it taps whichever button is up and lets 0.25 s pass, so
// a reward or gift page may also be absent.
void Board::LeaveWinScreen() {
    driver->WaitFor("the next menu", [this] {
        for (const char* button : {"MarloxWinLevelRewardSubWindow._moneyMultBtn",
                                   "MarloxGiftProgression._nextButton", "MarloxGiftProgression._getButton"})
            if (const Ref<GameObject> shown = Playtest::FindActive(button))
                driver->Tap(Playtest::ScreenPointOf(shown));
        Pass(0.25);
        return static_cast<bool>(Playtest::FindActive("MarloxMainMenuWindow"));
    });
}

void Board::PressKey(Key key) {
    driver->platform().input().TapKey(key);
    driver->Frame();
    driver->Frame();
}

Rows Board::Picture() {
    const Vector3Int size = model()->modelSize;
    Rows rows(size.y, std::string(size.x, '.'));
    // Rows run from the top while y runs upwards, so in a picture two cells high y = 1 lands in
    // rows[0]. Cells without a cube stay dots.
    for (const Ref<Voxel> cube : model()->layerInPlay()->voxels)
        rows[size.y - 1 - cube->position.y][cube->position.x] =
            static_cast<char>(RoundToInt(cube->color.r * 255));
    return rows;
}

int Board::levelIndex() {
    return MarloxRoot::instance()->levels->currLocationInd();
}

} // namespace Marlox
