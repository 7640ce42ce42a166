/*
 * Drives the debug page that lists scene objects, opens their children and switches them on and
 * off. The fixture opens the real page over a small hierarchy, and its helpers find rows by the
 * name they display. Tests tap a row and then look at the scene object itself, so page and scene
 * are checked against each other.
 */
#include "engine/scene/Lifetime.h"
#include "tests/toolkit/debug/DebugToolsTest.h"
#include "toolkit/debug/ChromaKey/SceneDisablingView.h"

namespace OrvantaTools::DebugTools::ChromaKey {
namespace {

class SceneBrowser : public DebugToolsTest {
protected:
    void SetUp() override {
        DebugToolsTest::SetUp();
        OpenPages({"ChromaKey"}, R"({"name": "New Game Object"},
            {"name": "Level", "children": [{"name": "Board", "children": [{"name": "Cube"}]}]})");
    }

    static Ref<TransformView> Row(std::string_view name) {
        // Yields a null Ref if no row shows the name, which tests use to assert that an object is
        // not listed.
        for (const Ref<TransformView> row : Scenes::FindAll<TransformView>())
            if (row->nameLabel->text() == name)
                return row;
        return {};
    }

    void Open(std::string_view name) {
        TapOn(Row(name)->toChildrenParent);
        Frames();
    }

    // The second argument lets the search find inactive objects; without it there would be nothing
    // to ask once the object is off.
    static bool IsOn(std::string_view name) { return Scenes::FindObject(name, true)->activeSelf(); }
};

TEST_F(SceneBrowser, WalksDownAndUp) {
    EXPECT_FALSE(Row("New Game Object"));
    EXPECT_FALSE(At("ToParent"));
    Open("Level");
    Open("Board");
    EXPECT_EQ(TextAt("Depth"), "2");
    EXPECT_EQ(TextAt("Path"), "Level->Board");
    // Cube has no children, so its row offers no way further down.
    EXPECT_FALSE(Row("Cube")->toChildrenParent->activeSelf());
    Press("ToParent");
    Press("ToParent");
    EXPECT_EQ(Row("Level")->childCountLabel->text(), "1");
}

TEST_F(SceneBrowser, ARootThatIsSwitchedOffStaysListedAndItsChildrenDoNotReact) {
    TapOn(Row("Level")->enabledCheckbox);
    EXPECT_FALSE(IsOn("Level"));
    TapCorner(6);

    Open("Level");
    TapOn(Row("Board")->enabledCheckbox);
    TapOn(Row("Board")->enabledCheckbox);
    // With Level off, Board's checkbox reads off although Board itself is still on, and taps
    // change neither.
    EXPECT_FALSE(Row("Board")->enabledCheckbox->isOn());
    EXPECT_TRUE(IsOn("Board"));

    Press("ToParent");
    TapOn(Row("Level")->enabledCheckbox);
    EXPECT_TRUE(IsOn("Level"));
}

TEST_F(SceneBrowser, ProtectsWhatItNeedsAndSurvivesObjectsThatAreGone) {
    for (const char* name : {"DebugPanel", "Services", "Eye"}) {
        EXPECT_FALSE(Row(name)->enabledCheckbox->interactable()) << name;
        // Goes past the disabled checkbox, because the page must also refuse a direct call for
        // these objects.
        Scenes::Find<SceneDisablingView>()->SetTransformEnabled(Scenes::FindObject(name)->transform(), false);
        EXPECT_TRUE(IsOn(name));
    }
    // The row outlives its object until the tap, which must cope with the missing target and drop
    // the row.
    DestroyImmediate(Scenes::FindObject("Level"));
    TapOn(Row("Level")->enabledCheckbox);
    EXPECT_FALSE(Row("Level"));
}

} // namespace
} // namespace OrvantaTools::DebugTools::ChromaKey
