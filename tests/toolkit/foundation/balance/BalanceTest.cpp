/*
 * Tests balance settings that register themselves while they live and travel as text through the
 * clipboard or a saved file. Three small classes stand in for real configurations, and their one
 * number shows whether a text was applied. Creation applies the saved text outside a release, so
 * the tests restart the engine between saving and spawning. The build mode is written before the
 * engine starts, since it decides that step.
 */
#include "tests/toolkit/foundation/FoundationTest.h"
#include "toolkit/foundation/balance/ConfigExportImport.h"

namespace OrvantaTools {
namespace {

using testing::ElementsAre;

// Takes the concrete class as its parameter so that each gets its own instance(). Describe
// registers the number, which is how it comes to appear in the JSON.
template <class TSelf>
struct Tunable : BalanceSettingsOf<TSelf> {
    int number = 0;

    static void Describe(TypeBuilder<Tunable>& type) {
        type.template Base<BalanceSettingsOf<TSelf>>().Field("number", &Tunable::number);
    }
};

struct Apples : Tunable<Apples> {};
struct Bananas : Tunable<Bananas> {};
// Being a location's settings keeps it out of the exported text, although it is listed among the
// instances.
struct Beach : Tunable<Beach>, ILocationBalanceSettings {};

// A section is a class name with a colon, the JSON on the next line and an empty line to end it.
constexpr std::string_view twoSections = "Apples:\n{\"number\":1}\n\nBananas:\n{\"number\":2}\n\n";

class Balance : public FoundationTest {
protected:
    Balance() { WriteSettings("BuildModeSettings", R"({"_mode": "Develop"})"); }

    // Bananas come before Apples on purpose, so that creation order and class-name order differ.
    void SpawnAll() {
        Spawn<Bananas>();
        Spawn<Beach>();
        Spawn<Apples>("Fruit");
    }
    static std::pair<int, int> Numbers() { return {Apples::instance()->number, Bananas::instance()->number}; }
};

TEST_F(Balance, ConfigurationsAreListedWhileTheyLive) {
    SpawnAll();
    EXPECT_THAT(BalanceSettings::instances(),
                ElementsAre(Bananas::instance(), Beach::instance(), Apples::instance()));
    EXPECT_EQ(Apples::instance()->tabName(), "Fruit");
    LoadObjects("");
    EXPECT_TRUE(BalanceSettings::instances().empty());
}

TEST_F(Balance, TravelsThroughTheClipboardInClassNameOrder) {
    SpawnAll();
    int refreshes = 0;
    ConfigExportImport::ConfigImported().Subscribe([&] { ++refreshes; });
    ConfigExportImport::Paste();
    // Sections are matched by position and not by heading, so X goes to Apples and Y to Bananas.
    // Windows line ends and the unknown field are accepted.
    platform.shell().setClipboardText("X:\r\n{\"number\":1}\r\n\r\nY:\r\n{\"number\":2,\"other\":3}");
    ConfigExportImport::Paste();
    EXPECT_EQ(refreshes, 2);
    ConfigExportImport::Copy();
    EXPECT_EQ(platform.shell().clipboardText(), twoSections);
}

TEST_F(Balance, AFaultyTextStopsAtTheFaultyConfiguration) {
    SpawnAll();
    // Every text here follows a sound first section and has a fault in what comes after it.
    for (const char* rest : {"", "\n", "B:\n\n", "B:\n{\"number\":", "B:\n{\"number\":\"two\"}",
                             "{}\n\nC:\n{}", "{\"number\":2}", "B:\n\xff"}) {
        Apples::instance()->number = 0;
        EXPECT_THROW(ConfigExportImport::Import("A:\n{\"number\":1}\n\n" + std::string(rest)), FormatError)
            << rest;
        // The import is not undone: the first number has already changed when the fault is met.
        // Resetting it on each pass is what proves that.
        EXPECT_EQ(Numbers(), std::pair(1, 0)) << rest;
    }
}

TEST_F(Balance, TheSavedTextIsAppliedAtCreationExceptInARelease) {
    SpawnAll();
    ConfigExportImport::Import(twoSections);
    ConfigExportImport::Save();
    Restart();
    SpawnAll();
    EXPECT_EQ(Numbers(), std::pair(1, 2));

    WriteSettings("BuildModeSettings", R"({"_mode": "Release"})");
    Restart();
    SpawnAll();
    EXPECT_EQ(Numbers(), std::pair(0, 0));
    // A release skips the saved text at creation, but an explicit load still applies it.
    ConfigExportImport::Load();
    EXPECT_EQ(Numbers(), std::pair(1, 2));
    ConfigExportImport::ClearSave();
    EXPECT_FALSE(ConfigExportImport::saveExists());
}

TEST_F(Balance, ADamagedFileIsLoggedAndTheConfigurationStillExists) {
    platform.files().Write("SaveBalance.dat", "Apples:\nnonsense\n\n");
    Spawn<Apples>();
    // The fault is logged once and not thrown, so the component is still created and listed.
    EXPECT_THAT(TakeFaults(), testing::SizeIs(1));
    EXPECT_THAT(BalanceSettings::instances(), ElementsAre(Apples::instance()));
}

TEST_F(Balance, TheAuthoringFlagsActOnlyInEditMode) {
    const auto page = Spawn<ConfigExportImport>();
    page->save = true;
    Frames();
    EXPECT_FALSE(ConfigExportImport::saveExists());
    // The flag has no effect while the game plays. In edit mode it triggers the save once and then
    // clears itself.
    platform.device().app.isPlaying = false;
    Frames();
    EXPECT_TRUE(ConfigExportImport::saveExists());
    EXPECT_FALSE(page->save);
}

} // namespace

} // namespace OrvantaTools
