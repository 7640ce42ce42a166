/*
 * Starts the game on damaged saves, wild component values, broken preferences and an unwritable
 * folder, and checks that play still begins. Most tests first let a sound game write its save,
 * spoil the bytes or the world, and hand the result to one shared check, which ends the running
 * game, writes the save, starts again and taps from the menu into play. The temporary folder
 * outlives each driver, so it carries the files from one start to the next.
 */
#include "app/Application.h"
#include "game/board/VoxelModel.h"
#include "game/skins/SkinComponents.h"
#include "game/windows/MarloxMainMenuWindow.h"
#include "tests/game/board/BoardTest.h"
#include "tests/support/Soak.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/levels/Level.h"
#include "toolkit/ECSGame/locations/LocationsController.h"
#include "toolkit/ECSGame/money/PlayerMoney.h"
#include "toolkit/ECSGame/time/GameTimeController.h"
#include "tools/playtest/Targets.h"

#include <fmt/format.h>

namespace Marlox {
namespace {

constexpr const char* saveFile = "SaveWorld.dat";

class DamagedData : public Board {
protected:
    void SetUp() override { options.data = data.path(); }
    /// Warnings about the damage are expected; errors are not.
    void TearDown() override { EXPECT_FALSE(driver && driver->faulted()) << errors.str(); }

    std::string Read(const std::string& file) { return Disk().Read(data.path() / file); }
    // The key D moves the game on a level before the save is written, so a loaded save shows index
    // 1 and a fresh start shows 0.
    std::string SoundSave() {
        Launch();
        PressKey(Key::D);
        driver->Quit();
        return Read(saveFile);
    }

    /// Starts on these bytes, and expects play to begin and a save that was not loaded to be kept.
    void ExpectPlayable(const std::string& save) {
        // The running game ends before the files change, so nothing it writes on its way out can
        // replace the bytes under test.
        driver.reset();
        // A copy kept by an earlier case would otherwise be compared with this case's bytes.
        std::filesystem::remove(data.path() / "SaveWorld.dat.broken");
        Disk().Write(data.path() / saveFile, save);
        errors.str("");
        driver.emplace(options, Application::Module(), errors, errors);
        driver->WaitFor("the menu",
                        [] { return static_cast<bool>(Playtest::FindActive("MarloxMainMenuWindow")); });
        // A first launch here means that the save was not loaded, and then its exact bytes must be
        // found in the copy. A damaged save that still loads is accepted as well.
        if (GameRoot::instance()->firstLaunch())
            EXPECT_EQ(Read("SaveWorld.dat.broken"), save);
        // Taps again every 0.2 seconds until the menu is gone, so play need not begin at the first
        // tap.
        driver->WaitFor("play", [&] {
            TapToPlay();
            Pass(0.2);
            return !Playtest::FindActive("MarloxMainMenuWindow");
        });
        EXPECT_TRUE(model());
        EXPECT_FALSE(driver->faulted()) << errors.str();
    }

    TemporaryFolder data;
};

TEST_F(DamagedData, TruncatedSave) {
    const std::string save = SoundSave();
    // A soak run tries every length; otherwise the lengths are 0, 149, 298 and so on, always short
    // of the whole save. The loop ends at the first failure, since each case costs a full start.
    for (std::size_t length = 0; length < save.size() && !HasFailure(); length += Soaking() ? 1 : 149) {
        SCOPED_TRACE(length);
        ExpectPlayable(save.substr(0, length));
    }
}

TEST_F(DamagedData, SaveWithAFlippedByte) {
    const std::string save = SoundSave();
    for (std::size_t place = 0; place < save.size() && !HasFailure(); place += Soaking() ? 1 : 61) {
        SCOPED_TRACE(place);
        std::string flipped = save;
        // Inverts all eight bits, so 0x41 becomes 0xBE and the byte is sure to differ.
        flipped[place] = static_cast<char>(~flipped[place]);
        ExpectPlayable(flipped);
    }
}

// Overwrites the component on entities that already have it; where none has it, nothing changes.
template <class T>
void SetAll(T value) {
    ECSUtils::ForEachEntityWith<T>([&](Entity e) { ECSUtils::Set(e, value); });
}

TEST_F(DamagedData, WellFormedSaveWithWildValuesStillLeadsThroughALevel) {
    using Locations::LocationsData;
    using Player::Money::PlayerMoney;
    // Being constexpr, these can be read in the lambdas below without a capture, and a lambda
    // without captures converts to the plain function pointer that the table holds.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN(),
                    infinity = std::numeric_limits<float>::infinity();
    const std::pair<const char*, void (*)()> cases[] = {
        {"money that is no number",
         [] {
             SetAll(PlayerMoney{nan, nan, nan});
         }},
        {"endless money", [] { SetAll(PlayerMoney{infinity}); }},
        {"a vast debt", [] { SetAll(PlayerMoney{-1e300}); }},
        {"the lowest level", [] { SetAll(LocationsData{std::numeric_limits<int>::min()}); }},
        {"the highest level", [] { SetAll(LocationsData{std::numeric_limits<int>::max()}); }},
        {"a state without a name",
         [] {
             SetAll(Level{Level::State(77), -5});
         }},
        {"wild times",
         [] {
             SetAll(GameTimeData{std::numeric_limits<std::int64_t>::min(), nan, infinity});
         }},
        {"unknown skins", [] { SetAll(SkinId{42}); }},
        {"an unknown active skin", [] { SetAll(ActiveSkinId{42}); }},
        {"a gift that is no number",
         [] {
             SetAll(SkinProgressiveLock{nan, nan});
         }},
        {"a gift out of reach",
         [] {
             SetAll(SkinProgressiveLock{infinity, -infinity});
         }},
        {"a gift of nothing",
         [] {
             // With both numbers zero, a share worked out as progress by target would be 0/0,
             // which is no number.
             SetAll(SkinProgressiveLock{0, 0});
         }},
        {"every skin the gift",
         [] { ECSUtils::ForEachEntityWith<SkinId>([](Entity e) { ECSUtils::Add<WinProgressTarget>(e); }); }},
        {"every skin twice", [] { ECSUtils::ForEachEntityWith<SkinId>(ECSUtils::Clone); }},
        {"no skins", ECSUtils::RemoveAllEntitiesWith<SkinId>},
        {"no skin set", ECSUtils::RemoveAllEntitiesWith<ActiveSkinId>},
        {"no player", ECSUtils::RemoveAllEntitiesWith<PlayerMoney>},
        {"two clocks", [] { ECSUtils::ForEachEntityWith<GameTimeData>(ECSUtils::Clone); }},
    };
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        driver.reset();
        // Without the old save each case spoils a fresh world, and damage does not add up from
        // case to case.
        std::filesystem::remove(data.path() / saveFile);
        Launch();
        spoil();
        GameRoot::instance()->Save();

        // The bytes are read before the call ends the spoiled game, and the call writes them back
        // afterwards, so a later save by that game would not count.
        ExpectPlayable(Read(saveFile));
        Playtest::Solve(*driver);
        EXPECT_NO_THROW(LeaveWinScreen());
        // Many cases spoil skins or gifts, so the run also opens the skins from the menu after the
        // win.
        driver->Tap(Playtest::ScreenPointOf(Playtest::FindActive("MarloxMainMenuWindow._skinsButton")));
        Pass(1);
        EXPECT_FALSE(driver->faulted()) << errors.str();
    }
}

TEST_F(DamagedData, PreferencesThatAreDamagedOrWild) {
    const std::string save = SoundSave();
    // The first text is not JSON at all; the second parses, but holds a negative number, a string
    // and the largest int.
    for (const char* text :
         {"\xff{{", R"({"defaultFPSSet": -7, "VibroOn": "x", "after_game_time": 2147483647})"}) {
        Disk().Write(data.path() / PreferenceStore::fileName, text);
        ExpectPlayable(save);
        // Index 1 comes from the save, so bad preferences must not cost the player the progress.
        EXPECT_EQ(levelIndex(), 1);
    }
}

TEST_F(DamagedData, DataFolderThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    // A path that leads through a regular file can't become a folder, whatever rights the test
    // runs with.
    Disk().Write(data.path() / "file", "");
    options.data = data.path() / "file/folder";
    Launch();
    Playtest::Solve(*driver);
    EXPECT_EQ(levelIndex(), 1);
    EXPECT_THAT(errors.str(), testing::HasSubstr("Error: The world is not saved"));
    // The error is expected here. With the driver gone, TearDown does not ask whether it faulted.
    driver.reset();
}

} // namespace
} // namespace Marlox
