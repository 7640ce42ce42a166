/*
 * Checks settings objects that come from an asset or from their defaults, and the features built
 * on them: build description, date string and nicknames. Cases write assets or manifests as JSON,
 * call Restart when a fresh run is needed, and read the result through static accessors. Two local
 * types supply a settings class that refuses defaults and a data version for the build
 * description.
 */
#include "tests/toolkit/foundation/FoundationTest.h"
#include "toolkit/foundation/UpperLayers.h"
#include "toolkit/foundation/authoring/UpdateArtResourcesSettings.h"
#include "toolkit/foundation/settings/BuildInfo.h"
#include "toolkit/foundation/settings/BuildMode.h"
#include "toolkit/foundation/settings/DefinesSettings.h"
#include "toolkit/foundation/settings/OVTSettings.h"
#include "toolkit/foundation/text/NicknameGenerator.h"

#include <climits>

namespace OrvantaTools {
namespace {

struct Mandatory : SettingsScriptable<Mandatory> {
    bool canUseDefault() const override { return false; }
};

struct SaveFormat {
    static void Describe(TypeBuilder<SaveFormat>& type) {
        type.Attribute(DataVersionSource{[] { return 3; }});
    }
};

class Settings : public FoundationTest {
    // Registering SaveFormat makes its version, 3, available to the build description.
    void AddTypes(CodeModule& module) override { FoundationTest::AddTypes(module.Add<SaveFormat>()); }
};

TEST_F(Settings, ComeFromTheirAssetOrElseTheirDefaultsAndLastOneRun) {
    WriteSettings("DefinesSettings", R"({"defines": ["HAPTICS"]})");
    EXPECT_TRUE(DefinesSettings::Exists("HAPTICS"));
    EXPECT_FALSE(DefinesSettings::Exists("Haptics"));

    EXPECT_EQ(OVTSettings::instance()->name(), "OVTSettings") << "a stand-in goes by its class's name";
    // The change is made to the shared object in memory, so it lasts until Restart brings the
    // default 0.5 back.
    OVTSettings::instance()->simulatedInternetDelay = 9;
    EXPECT_EQ(OVTSettings::instance()->simulatedInternetDelay, 9);
    Restart();
    EXPECT_EQ(OVTSettings::instance()->simulatedInternetDelay, 0.5f);
}

TEST_F(Settings, WithoutADefaultAreAbsentUntilTheirAssetExists) {
    const int alive = Object::AliveCount();
    // Repeated access would reveal a rejected default object left behind each time.
    for (int access = 0; access < 3; ++access)
        EXPECT_FALSE(Mandatory::instance());
    EXPECT_EQ(Object::AliveCount(), alive) << "the defaults that could not stand in are gone";
    WriteSettings("Mandatory", "{}");
    // Absence is not remembered: the asset is found in the same run.
    EXPECT_TRUE(Mandatory::instance());
    EXPECT_TRUE(Mandatory::instance());
    EXPECT_EQ(Object::AliveCount(), alive + 1) << "only the asset is left";
}

TEST_F(Settings, KnowTheirAuthoringPath) {
    EXPECT_EQ(BuildModeSettings::instance()->AssetPath(),
              "Assets/OrvantaToolsGenerated/BuildMode/Resources/BuildModeSettings.asset");
    EXPECT_EQ(UpdateArtResourcesSettings::instance()->AssetPath(),
              "Assets/OrvantaToolsGenerated/LocalSettings/UpdateArtResourcesSettings.asset");
}

TEST_F(Settings, TheBuildDescriptionJoinsTheAssetAndTheCloudManifest) {
    platform.device().facts.system = OperatingSystem::Android;
    WriteSettings("BuildModeSettings", R"({"_mode": "Test"})");
    // The empty brackets are the missing build number, and the three closing dashes surround the
    // absent commit, cloud and date parts.
    EXPECT_EQ(BuildInfoManager::buildInfo(), "1.0()-3-Test-NFR-Android---");
    EXPECT_EQ(BuildInfo::instance()->cloudBuildNumber, "-1");

    WriteSettings(
        "BuildInfo",
        R"({"buildVersion": "0", "commitHash": "abc", "readyToRelease": true, "dateString": "05.03.24"})");
    // A manifest overrides the asset's commit "abc" even when it cannot be used, leaving that part
    // empty. A usable commit id is cut to ten characters, and a null branch does no harm.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"buildNumber": 57, "scmCommitId": "0123456789ab", "scmBranch": null})",
         "1.0(57)-3-Test-RTR-Android-0123456789-Cloud#57-05.03.24"},
        {"[1]", "1.0()-3-Test-RTR-Android--Cloud#-05.03.24"},
        {"{\"buildNumber\": \xff", "1.0()-3-Test-RTR-Android--Cloud#-05.03.24"},
    };
    for (const auto& [manifest, description] : cases) {
        WriteContent("CloudBuildManifest.json", manifest);
        Restart();
        EXPECT_EQ(BuildInfoManager::buildInfo(), description);
    }
}

TEST_F(Settings, TheDateStringIsTodaysLocalDayMonthAndYear) {
    EXPECT_EQ(BuildInfo::CreateDateStringNow(), "05.03.24");
    using namespace std::chrono;
    // The offset is applied before the date is taken: 23:30 plus one hour reaches 8 November, and
    // 00:30 minus one hour falls back to 2008. The year keeps its last two digits, so 2105 gives
    // 05.
    const std::tuple<year_month_day, minutes, hours, const char*> cases[] = {
        {2031y / 11 / 7, 23h + 30min, 1h, "08.11.31"},
        {2009y / 1 / 1, 30min, -1h, "31.12.08"},
        {2105y / 2 / 13, 12h, 0h, "13.02.05"},
    };
    for (const auto& [date, time, offset, text] : cases) {
        platform.clock().setUtcNow(sys_days(date) + time);
        platform.clock().setUtcOffset(offset);
        EXPECT_EQ(BuildInfo::CreateDateStringNow(), text);
    }
}

TEST_F(Settings, TheBuiltInNicknamesAreFitToShow) {
    const std::vector<std::string>& names = NicknameGenerator::instance()->options;
    EXPECT_EQ(names.size(), 473u);
    // The list holds repeated names on purpose of the count: removing them would shift the index
    // that an id maps to.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 426u);
    EXPECT_THAT(names, testing::Each(testing::AllOf(
                           testing::MatchesRegex("[A-Z][-A-Za-z0-9./]*( [-A-Za-z0-9./]+){0,3}"),
                           testing::SizeIs(testing::Le(20)))));
}

TEST_F(Settings, ANicknameFollowsTheLowWordOfItsId) {
    std::vector<std::string>& names = NicknameGenerator::instance()->options;
    // The low 32 bits are read as signed, made positive and reduced modulo the 473 names: 1000 - 2
    // * 473 = 54, and UINT_MAX reads as -1, giving 1.
    const std::pair<std::int64_t, int> cases[] = {
        {-5, 5}, {1000, 54}, {(1LL << 32) + 7, 7}, {UINT_MAX, 1}, {INT_MAX, 265}};
    for (const auto& [id, index] : cases)
        EXPECT_EQ(NicknameGenerator::GetNickname(id), names[index]) << id;
    // INT_MIN has no positive counterpart in 32 bits, so no index can be formed.
    EXPECT_THROW(NicknameGenerator::GetNickname(INT_MIN), OutOfRangeError);
    // names refers to the live list, so clearing it empties the generator; a lookup by id then
    // throws, while a random pick returns nothing.
    names.clear();
    EXPECT_THROW(NicknameGenerator::GetNickname(0), OutOfRangeError);
    EXPECT_EQ(NicknameGenerator::GetRandomNickname(), std::nullopt);
}

} // namespace

} // namespace OrvantaTools
