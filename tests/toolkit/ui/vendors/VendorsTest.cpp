/*
 * Checks the wrappers around third-party services: managers that are placed from content,
 * mediation settings and test names. The settings come from JSON content written at the start of a
 * test, while the build mode and the device facts are changed afterwards to see the same settings
 * object answer differently.
 */
#include "tests/support/EngineTest.h"
#include "toolkit/foundation/settings/BuildMode.h"
#include "toolkit/ui/UITypes.h"
#include "toolkit/ui/vendors/ABTestsConfig.h"
#include "toolkit/ui/vendors/IntegrationManagers.h"
#include "toolkit/ui/vendors/MaxSDKSettings.h"

namespace OrvantaTools {
namespace {

class Vendors : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override { AddUITypes(module); }
};

TEST_F(Vendors, AManagerPlacedFromContentPublishesItselfAndSigningInFailsAtOnce) {
    LoadObjects(R"({"components": {"MaxSDKManager": {"logging": true}, "GooglePlayGamesManager": {}}})");
    EXPECT_TRUE(MaxSDKManager::instance()->logging);

    std::vector<bool> answers;
    GooglePlayGamesManager::Authenticate(true);
    // No frame runs between the call and the check, so the refusal has to arrive before
    // Authenticate returns. The call before it shows that the callback may be left out.
    GooglePlayGamesManager::Authenticate(false, [&](bool authed) { answers.push_back(authed); });
    EXPECT_THAT(answers, testing::ElementsAre(false));
}

TEST_F(Vendors, MediationSettingsFollowTheBuildAndTheSystem) {
    WriteContent("settings/MaxSDKSettings.json",
                 R"({"conscentInDevBuild": "NotApplied", "android": {"enabled": true}})");
    const Ref<MaxSDKSettings> settings = MaxSDKSettings::instance();
    // The value from the file counts in the Test mode, Release takes the real one, and the editor
    // overrides both, even though the mode is still Release.
    BuildModeSettings::instance()->_mode = BuildModeType::Test;
    EXPECT_EQ(settings->conscent(), ConscentAppliementOption::NotApplied);
    BuildModeSettings::instance()->_mode = BuildModeType::Release;
    EXPECT_EQ(settings->conscent(), ConscentAppliementOption::RealValueFromMax);
    platform.device().facts.isEditor = true;
    EXPECT_EQ(settings->conscent(), ConscentAppliementOption::Applied);

    // Only the android section is filled in, so there is no current platform until the system
    // becomes Android.
    EXPECT_FALSE(settings->currPlatform());
    platform.device().facts.system = OperatingSystem::Android;
    EXPECT_TRUE(settings->currPlatform().value().enabled);
}

TEST_F(Vendors, AnOptionIsNamedAfterItsTest) {
    WriteContent("settings/ABTestsConfig.json",
                 R"({"tests": [{"name": "hint", "options": [{"optionSuffix": "on"}, {}]}]})");
    const TestConfig& test = ABTestsConfig::instance()->tests.at(0);
    EXPECT_EQ(test.GetOptionName(0), "hint_on");
    // A missing suffix still leaves the underscore after the test's name.
    EXPECT_EQ(test.GetOptionName(1), "hint_");
    EXPECT_THROW(test.GetOptionName(2), OutOfRangeError);
}

} // namespace
} // namespace OrvantaTools
