/*
 * Checks typed wrappers over the platform's key-value preferences. Values are written through a
 * wrapper or directly into the store, then read from the other side, which fixes both the stored
 * form and the reaction to unusable content.
 */
#include "tests/toolkit/foundation/FoundationTest.h"
#include "toolkit/foundation/settings/BuildMode.h"
#include "toolkit/foundation/settings/InPrefs.h"

namespace OrvantaTools {
namespace {

using Preferences = FoundationTest;

TEST_F(Preferences, GiveTheDefaultOnlyWhileTheKeyIsMissing) {
    IntInPrefs rate("rate", 60);
    EXPECT_EQ(rate.value(), 60);
    rate.setValue(30);
    StringInPrefs("name", "").setValue("Ada");
    FloatInPrefs("volume", 1).setValue(0.25f);
    Restart();
    // A new wrapper with another default shows that the 30 comes from storage.
    EXPECT_EQ(IntInPrefs("rate", 5).value(), 30);
    EXPECT_EQ(StringInPrefs("name", "").value(), "Ada");
    EXPECT_EQ(FloatInPrefs("volume", 1).value(), 0.25f);
}

TEST_F(Preferences, AFlagIsTrueOnlyForOne) {
    BoolInPrefs flag("flag", true);
    EXPECT_TRUE(flag.value());
    // Any number other than 1 reads as false, even though the default is true.
    platform.preferences().SetInt("flag", 2);
    EXPECT_FALSE(flag.value());
    flag.setValue(true);
    EXPECT_EQ(platform.preferences().GetInt("flag"), 1);
}

TEST_F(Preferences, ADoubleIsStoredAsBase64) {
    EXPECT_EQ(PrefsUtils::GetDouble("half", 7), 7);
    PrefsUtils::SetDouble("half", 0.5);
    EXPECT_EQ(platform.preferences().GetString("half"), "AAAAAAAA4D8=");
    EXPECT_EQ(PrefsUtils::GetDouble("half", 7), 0.5);
    // A present but unusable value raises an error and does not yield the default. "AAEC" is valid
    // Base64 but holds three bytes, not the eight of a double.
    for (const char* bad : {"", "AAEC", "0.5"}) {
        platform.preferences().SetString("half", bad);
        EXPECT_THROW(PrefsUtils::GetDouble("half", 7), FormatError) << bad;
    }
}

TEST_F(Preferences, AnEnumerationIsStoredByNameOrNumber) {
    EnumInPrefs<BuildModeType> mode("mode", BuildModeType::Test);
    for (const auto& [value, text] :
         {std::pair(BuildModeType::Release, "Release"), {BuildModeType{7}, "7"}}) {
        mode.setValue(value);
        EXPECT_EQ(platform.preferences().GetString("mode"), text);
        EXPECT_EQ(mode.value(), value);
    }
    for (const char* bad : {"", "release", "99999999999"}) {
        platform.preferences().SetString("mode", bad);
        EXPECT_THROW(mode.value(), FormatError) << bad;
        // GetEnum falls back to its default where value() throws.
        EXPECT_EQ(PrefsUtils::GetEnum("mode", BuildModeType::Test), BuildModeType::Test);
    }
}

} // namespace

} // namespace OrvantaTools
