/*
 * Compares the layout of the world save, as the save file itself describes it, with a fixed text.
 * The save's metadata is loaded, its components, structs, buffers and enumerations are turned into
 * lines, and the whole is matched as one string. Names, types and order all count, so a field that
 * merely changes places fails the test too.
 */
#include "tests/game/GameTest.h"
#include "toolkit/ECSGame/DataMigration/UnversionedWorldData.h"

#include <fmt/ranges.h>

namespace Marlox {
namespace {

using SaveSchema = GameTest;

// Renaming or reshaping anything listed here makes the saves on players' phones unreadable.
constexpr std::string_view shippedSchema = R"(components
Marlox.RateAppData: int showTimes, float lastShownTime
Marlox.HCTemplateSkin: boolean _
Marlox.HCTemplateSkinsTag: boolean _
OrvantaTools.ECSGame.DurableProcess: float elapsed, float duration, boolean paused, float _speedMinus1, boolean ticksOffline
OrvantaTools.ECSGame.Id: long id
OrvantaTools.ECSGame.Ids: long maxUsedId
OrvantaTools.ECSGame.GameTimeData: long lastOnlineTimestamp, float totalOnlineTime, float totalOfflineTime
OrvantaTools.ECSGame.Level: OrvantaTools.ECSGame.Level+State state, int levelsPlayed
OrvantaTools.ECSGame.Player.IsPlayer: boolean ignored
OrvantaTools.ECSGame.Player.Money.IncomeMultiplier: double multiplier
OrvantaTools.ECSGame.Player.Money.PlayerMoney: double amount, double income, float remainingToUpdate
OrvantaTools.ECSGame.Player.Money.MoneySoaking: OrvantaTools.ECSGame.Player.Money.MoneySoaking+State state, OrvantaTools.ECSGame.Player.Money.CurrencyType currency, double totalIncome, int moneyChunksCompleted, boolean bonus
OrvantaTools.ECSGame.Locations.LocationsData: int currLocationInd
BaseHC.WinProgressTarget: boolean _
BaseHC.SkinProgressiveLock: float target, float progress
BaseHC.ActiveSkinId: long activeSkinId
BaseHC.SkinId: long id
BaseHC.SkinOwned: boolean _
BaseHC.SkinForAd: boolean _
BaseHC.SkinLocked: boolean _
BaseHC.SkinNotShownAvailable: boolean _
structs
Entities.Entity: int Index, int Version
buffers
OrvantaTools.ECSGame.StringChar: int charInt
enumerations
OrvantaTools.ECSGame.Level+State: inMenu, playing, win, lose
OrvantaTools.ECSGame.Player.Money.CurrencyType: Soft, Hard
OrvantaTools.ECSGame.Player.Money.MoneySoaking+State: Explosion, FirstAddingDelay, AddingMoney
)";

// Gives one line for each type, with its fields in their stored order, such as "Entities.Entity:
// int Index, int Version". A type without fields still gets its name and colon.
std::string Listing(const std::vector<DataMigration::SerializedStructMetaData>& types) {
    std::string text;
    for (const auto& type : types) {
        std::vector<std::string> fields;
        for (const auto& field : type.fields)
            fields.push_back(field.typeFullName + " " + field.name);
        text += fmt::format("{}: {}\n", type.fullName, fmt::join(fields, ", "));
    }
    return text;
}

TEST_F(SaveSchema, IsExactlyTheShippedOne) {
    // Nothing is saved in this test itself, so the file has to be there once the fixture is set
    // up.
    const auto save = DataMigration::UnversionedWorldData::LoadVersionIndependant("SaveWorld.dat");
    ASSERT_TRUE(save);
    // The four headings are written even when a group is empty, so a group that loses its last
    // type shows as a difference under its heading.
    std::string text =
        fmt::format("components\n{}structs\n{}buffers\n{}enumerations\n", Listing(save->meta.components),
                    Listing(save->meta.serializedStructs), Listing(save->meta.buffers));
    // Enumerations have value names instead of typed fields, so Listing can't serve them. Their
    // order is compared as well.
    for (const auto& type : save->meta.enums)
        text += fmt::format("{}: {}\n", type.fullName, fmt::join(type.values, ", "));
    EXPECT_EQ(text, std::string(shippedSchema));
}

} // namespace
} // namespace Marlox
