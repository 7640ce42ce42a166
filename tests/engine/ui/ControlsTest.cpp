/*
 * Works the gallery's controls through scripted taps, swipes and keys, and checks both their state
 * and the events they send. Record subscribes to an event before the input is played, so that a
 * test can compare the whole run of reported values at its end. Press and Type also run the frames
 * in which the controls take in the input.
 */
#include "engine/platform/Input.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/engine/ui/GalleryTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Controls : public GalleryTest {
protected:
    /// The values that the event carries from now on.
    template <class T>
    static std::shared_ptr<std::vector<std::decay_t<T>>> Record(Event<T>& event) {
        // The subscription shares ownership of the list, so an event that fires late still has a
        // list to write to.
        auto values = std::make_shared<std::vector<std::decay_t<T>>>();
        event.Subscribe([values](T value) { values->push_back(value); });
        return values;
    }

    void Press(Key key) {
        platform.input().TapKey(key);
        Frames(2);
    }
    void Type(std::string text) {
        platform.input().Type(std::move(text));
        Frames();
    }
};

TEST_F(Controls, ContentBindsCallsWithTheControlsValue) {
    // The button's call carries a fixed argument, while the toggle's has none and so receives the
    // toggle's new value. FindObject finds Lamp just while it is active, which is how the calls
    // are observed.
    LoadObjects(R"(
        {"components": {"EventSystem": {}}},
        {"name": "Lamp", "active": false},
        {"template": "ui/Canvas", "children": [
          {"name": "Off", "template": "ui/Button", "rect": {"position": [0, 200]}, "components": {
            "Button": {"onClick": [{"target": "/Lamp", "method": "SetActive", "argument": "false"}]}}},
          {"name": "Switch", "template": "ui/Switch", "components": {
            "Toggle": {"onValueChanged": [{"target": "/Lamp", "method": "SetActive"}]}}}]})");
    TapOn("Switch");
    EXPECT_TRUE(Scenes::FindObject("Lamp"));
    TapOn("Off");
    EXPECT_FALSE(Scenes::FindObject("Lamp"));
}

TEST_F(Controls, AToggleReportsChangesAndSlidesItsKnob) {
    const Ref<Toggle> toggle = Widget<Toggle>("Switch");
    const auto changes = Record(toggle->onValueChanged);
    const float left = toggle->knob->position().x;
    TapOn(toggle);
    // The tap has already switched it on, so setting the same value again reports nothing.
    toggle->setIsOn(true);
    Pass(0.3);
    EXPECT_GT(toggle->knob->position().x, left + 30);
    EXPECT_EQ(toggle->onMark->alpha(), 1);
    toggle->setIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_THAT(*changes, ElementsAre(true, false));
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRangeAndAProgressBarDoesNot) {
    const Ref<Slider> slider = Widget<Slider>("Slider");
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    const auto changes = Record(slider->onValueChanged);
    // The press at the middle gives 5 of 10, and the drag far past the end is held at 10. The NaN
    // that follows becomes 0.
    Swipe(At("Slider"), At("Slider") + Vector2(900, 0), 1);
    slider->setValue(std::nanf(""));
    EXPECT_THAT(*changes, ElementsAre(5, 10, 0));

    TapOn("Progress");
    EXPECT_EQ(Widget<Slider>("Progress")->value(), 0.4f);
}

TEST_F(Controls, AnInputEditsByCharactersAndReportsTheEndOnce) {
    const Ref<InputField> input = Widget<InputField>("Input");
    const auto endings = Record(input->onEndEdit);
    Type("unheard");
    TapOn(input);
    Type("aéü");
    Press(Key::Backspace);
    Press(Key::LeftArrow);
    platform.shell().setClipboardText("1\n23456");
    // The backspace took the whole ü and the arrow put the caret between a and é. With a limit of
    // 5 there is room for three more characters, so the paste loses its line break and is cut to
    // 123.
    input->characterLimit = 5;
    platform.input().KeyDown(Key::Control);
    Press(Key::V);
    platform.input().KeyUp(Key::Control);
    Press(Key::Return);
    Type("unheard");
    EXPECT_EQ(input->label->text(), "a123é");

    input->Focus();
    input->setText("");
    // Both keys meet an empty text, which has nothing to remove before or after the caret.
    Press(Key::Backspace);
    Press(Key::Delete);
    TapOn("Title");
    EXPECT_THAT(*endings, ElementsAre("a123é", ""));
    EXPECT_TRUE(input->placeholder->activeSelf());
}

TEST_F(Controls, AnInputKeepsItsCaretInView) {
    const Ref<InputField> input = Widget<InputField>("Input");
    TapOn(input);
    Type(std::string(200, 'w'));
    EXPECT_TRUE(RectOf(input)->worldRect().Contains(input->caret->position()));
    Press(Key::Home);
    EXPECT_TRUE(RectOf(input)->worldRect().Contains(input->caret->position()));
}

TEST_F(Controls, AFocusedInputKeepsKeysFromTheGameUntilItIsGone) {
    // Looks for the press after one frame and for the release after a second, since a key that
    // reaches the game may show in either.
    const auto gameSees = [&](Key key) {
        platform.input().TapKey(key);
        Frames();
        const bool pressed = Input::WasPressed(key) || Input::IsHeld(key);
        Frames();
        return pressed || Input::WasReleased(key);
    };
    TapOn("Input");
    EXPECT_FALSE(gameSees(Key::Space));
    // Escape is still kept from the game, but it ends the editing, so the next Space gets through.
    EXPECT_FALSE(gameSees(Key::Escape));
    EXPECT_TRUE(gameSees(Key::Space));
    TapOn("Input");
    DestroyImmediate(Scenes::FindObject("Card"));
    EXPECT_TRUE(gameSees(Key::W));
}

TEST_F(Controls, ADropdownPicksFromAListInFrontOfEverything) {
    const Ref<Dropdown> dropdown = Widget<Dropdown>("Dropdown");
    const auto changes = Record(dropdown->onValueChanged);
    TapOn(dropdown);
    TapOn("VSync 3");
    EXPECT_EQ(dropdown->caption->text(), "VSync 3");
    EXPECT_FALSE(dropdown->isOpen());

    TapOn(dropdown);
    TapOn("Switch");
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_FALSE(Widget<Toggle>("Switch")->isOn()) << "the tap only closes the list";
    // The choice 3 no longer exists among one option. The caption falls back to the one that is
    // left, and no change is reported.
    dropdown->setOptions({"Only"});
    EXPECT_EQ(dropdown->caption->text(), "Only");
    EXPECT_THAT(*changes, ElementsAre(3));
}

TEST_F(Controls, ALongDropdownOpensOnTheScreenAtItsChoice) {
    const Ref<Dropdown> dropdown = Widget<Dropdown>("Dropdown");
    std::vector<std::string> options;
    for (int i = 0; i < 50; ++i)
        options.push_back(std::to_string(i));
    dropdown->setOptions(options);
    dropdown->setValue(40);
    dropdown->transform()->setPosition({60, 150, 0});
    TapOn(dropdown);
    // The dropdown sits near the bottom of the screen, so its list has to open upwards.
    EXPECT_GT(dropdown->popup->worldRect().y, 150);
    // Tapping 41 without scrolling works only if the list opened near the chosen 40.
    TapOn("41");
    EXPECT_EQ(dropdown->value(), 41);

    TapOn(dropdown);
    Scenes::FindObject("Card")->SetActive(false);
    EXPECT_FALSE(dropdown->isOpen());
}

} // namespace
} // namespace Engine
