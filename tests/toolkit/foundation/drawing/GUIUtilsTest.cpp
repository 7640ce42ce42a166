/*
 * Drives immediate-mode controls through a real panel: a pass subscribed to the panel runs each
 * frame, the test taps or types, lets some frames go by and reads the variables that the pass
 * writes. Input takes effect only in later frames, which is why the helpers advance them. The
 * passes capture locals of the test by reference, so those must outlive the last frame that is
 * run.
 */
#include "toolkit/foundation/drawing/GUIUtils.h"

#include "engine/ui/controls/InputField.h"
#include "engine/ui/immediate/GuiPanel.h"
#include "tests/toolkit/foundation/FoundationTest.h"
#include "toolkit/foundation/settings/BuildMode.h"

namespace OrvantaTools {
namespace {

class Gui : public FoundationTest {
protected:
    /// Runs `pass` in every frame.
    void Show(std::function<void()> pass) {
        LoadObjects(
            R"({"template": "ui/Canvas", "components": {"EventSystem": {}}, "children": [{"template": "ui/GuiPanel"}]})");
        Scenes::Find<GuiPanel>()->onGui.Subscribe(std::move(pass));
        Frames(2);
    }

    // Returns an empty reference when no text matches, which the tests use to check that a control
    // is gone.
    static Ref<Text> Labelled(std::string_view text) {
        return Utils::Find(Scenes::FindAll<Text>(), [&](Ref<Text> label) { return label->text() == text; });
    }

    void Type(const std::string& text) {
        platform.input().Type(text);
        Frames(3);
    }

    void Press(Key key) {
        platform.input().TapKey(key);
        Frames(4);
    }
};

TEST_F(Gui, ButtonsAndToolbarsReportClicks) {
    std::string fruit = "kiwi";
    auto mode = BuildModeType{7};
    Show([&] {
        GUIUtils::URL("Home", "https://example.org");
        fruit = GUIUtils::Toolbar(fruit, {"fig", "plum"}, 300);
        mode = GUIUtils::Toolbar(mode);
    });
    // Neither starting value is on its toolbar. The string is not kept, while the enum comes back
    // unchanged.
    EXPECT_EQ(fruit, "");
    EXPECT_EQ(mode, BuildModeType{7});
    EXPECT_EQ(RectOf(Labelled("fig")->transform()->Find("../.."))->rect().width, 300);

    for (const char* label : {"Home", "plum", "Release"})
        TapOn(Labelled(label));
    Frames(2);
    EXPECT_THAT(platform.shell().openedUrls, testing::ElementsAre("https://example.org"));
    EXPECT_EQ(fruit, "plum");
    EXPECT_EQ(mode, BuildModeType::Release);
    EXPECT_NE(Labelled("fig")->GetComponentInParent<Control>()->targetGraphic->color(),
              Labelled("plum")->GetComponentInParent<Control>()->targetGraphic->color());
    EXPECT_THROW(GUIUtils::URL("Home", ""), InvalidOperationError);
}

TEST_F(Gui, AnIntFieldTakesOnlyIntegersAndReportsEachEditOnce) {
    int value = 7, edits = 0;
    bool changed = false;
    Show([&] { edits += GUIUtils::IntField("Lives", value, changed); });
    const Ref<InputField> field = Scenes::Find<InputField>();
    TapOn(field);
    // Without the 7 the field is empty, and then it holds a lone minus sign. Neither is a number,
    // so the value stays 7 and no edit is reported.
    Press(Key::Backspace);
    Type("-");
    EXPECT_EQ(std::tuple(value, edits, changed), std::tuple(7, 0, false));
    Type("42");
    Type("x");
    // Both digits arrive as one edit and the x is rejected. The call returned true in a single
    // pass, yet the flag is still set frames later: the control only raises it, and the caller has
    // to lower it.
    EXPECT_EQ(std::tuple(value, edits, changed), std::tuple(-42, 1, true));
    Press(Key::Return);
    EXPECT_EQ(field->text(), "-42");
}

TEST_F(Gui, ControlsComeAndGoWithTheirCalls) {
    bool expanded = true, changed = false;
    std::string name = "Ada";
    Show([&] {
        if (expanded)
            GUIUtils::TextField("Name", name, changed);
        // The button returns true in the pass that handles its click, which flips the flag; the
        // field appears or vanishes from the next pass on.
        expanded ^= GuiPanel::current().Button("Fold");
    });
    TapOn(Labelled("Fold"));
    Frames(2);
    EXPECT_FALSE(Labelled("Name"));
    TapOn(Labelled("Fold"));
    Frames(2);
    EXPECT_TRUE(Labelled("Ada"));
    // Building the field anew with its old text does not count as an edit.
    EXPECT_FALSE(changed);
}

} // namespace

} // namespace OrvantaTools
