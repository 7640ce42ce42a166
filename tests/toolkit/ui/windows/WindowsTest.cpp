/*
 * Tests the manager that finds, shows and closes windows, and the message and question windows
 * built on it. Showing a window closes the others unless it asks not to, and a prefab can be made
 * into a window under the manager when the scene has none. The backdrop and the input block catch
 * up on a later frame, so several tests check both before and after running frames. Questions
 * return a task that has to end however the window goes away.
 */
#include "engine/core/Time.h"
#include "tests/toolkit/ui/UITest.h"
#include "toolkit/ui/windows/MessageWindow.h"
#include "toolkit/ui/windows/MessageWindowCustomization.h"
#include "toolkit/ui/windows/OpenWindowButton.h"
#include "toolkit/ui/windows/YesNoWindow.h"

namespace OrvantaTools::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Menu : public Window {
public:
    static void Describe(TypeBuilder<Menu>& type) { type.Base<Window>(); }
};
class FancyMenu : public Menu {};
class Hint : public Window {};
class Opener : public OpenWindowButton {};

class WindowsTest : public UITest {
protected:
    // The base call keeps the stock interface types, and the test's own windows are added to them.
    void AddTypes(CodeModule& module) override {
        UITest::AddTypes(module);
        module.Add<Menu, FancyMenu, Hint, Opener>();
    }

    void SetUp() override {
        UITest::SetUp();
        // Each object serves a case: Outside is a window beyond the manager, Fancy is nested and
        // derived from Menu, Menu is limited to portrait, and Hint leaves other windows open. The
        // manager's rect is made far too small on purpose.
        LoadUI(R"(
            {"name": "Back", "active": false},
            {"name": "Outside", "components": {"Menu": {}}},
            {"name": "Opener", "template": "ui/Button", "components": {"Opener": {"windowName": "Menu"}}},
            {"name": "Manager", "rect": {"size": [10, 10]}, "components": {"Windows": {"backParent": "../Back"}},
             "children": [
                {"name": "Group", "children": [{"name": "Fancy", "active": false, "components": {"FancyMenu": {}}}]},
                {"name": "Menu", "active": false, "components": {"Menu": {"orientation": "Portrait"}}},
                {"name": "Hint", "active": false, "components": {"Hint": {"closeOthers": false}}}]})");
    }

    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        // Names come in the manager's own order, and entries whose window has been destroyed are
        // passed over.
        for (const Ref<Window> window : Windows::instance()->windows)
            if (window && window->shown())
                names.push_back(window->name());
        return names;
    }

    static Task<bool> Ask() {
        // The scene has no question window, so the prefab has to be given.
        return YesNoWindow::Show("Sure?", Resources::Load<YesNoWindow>("toolkit/YesNoWindow"));
    }
};

TEST_F(WindowsTest, FindsWindowsByNameClassAndOrientation) {
    // A plain lookup wants the exact class and passes over Fancy. With the second argument true a
    // derived class will do, and Fancy is found first.
    EXPECT_EQ(Window::Get<Menu>()->name(), "Menu");
    EXPECT_EQ(Windows::Get<Menu>({}, true)->name(), "Fancy");
    // Names are matched by case, and a window outside the manager is not found.
    EXPECT_FALSE(Windows::Get("menu"));
    EXPECT_FALSE(Windows::Get("Outside"));

    // Upside down still counts as portrait, whereas an unknown orientation matches no window that
    // asks for one.
    platform.display().setOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_TRUE(Windows::Get("Menu"));
    platform.display().setOrientation(ScreenOrientation::Unknown);
    EXPECT_FALSE(Windows::Get("Menu"));
    EXPECT_FALSE(Window::Get<Menu>());

    const Ref<Menu> made = Windows::Get(Named("Outside")->GetComponent<Menu>());
    EXPECT_EQ(made->transform()->parent(), Named("Manager")->transform());
    // The new window has no orientation set, so it is found even though the orientation is still
    // unknown.
    EXPECT_EQ(Window::Get<Menu>(), made);
}

TEST_F(WindowsTest, ShowingHidesTheOthersAndTheBackdropFollows) {
    EXPECT_TRUE(Windows::inputNotBlocked());
    // The manager has stretched its rect from 10 by 10 to the whole screen.
    EXPECT_THAT(RectOf(Windows::instance())->rect().size(), IsAt(540, 960));

    Window::Show<FancyMenu>();
    Window::Show<Hint>();
    EXPECT_THAT(Shown(), ElementsAre("Fancy", "Hint"));
    // No frame has run since the windows were shown, so the backdrop is still off; the tap on the
    // opener lets it catch up.
    EXPECT_FALSE(Named("Back")->activeSelf());
    TapOn("Opener");
    EXPECT_THAT(Shown(), ElementsAre("Menu"));
    EXPECT_TRUE(Named("Back")->activeSelf());

    Windows::CloseAll();
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_TRUE(Named("Outside")->activeSelf());
    // Input stays blocked until a frame has passed after closing.
    EXPECT_FALSE(Windows::inputNotBlocked());
    Frames();
    EXPECT_TRUE(Windows::inputNotBlocked());
    EXPECT_FALSE(Named("Back")->activeSelf());
}

TEST_F(WindowsTest, ADelayRunsOnRealTimeAndClosesWhatIsShownAtItsEnd) {
    Time::setTimeScale(0);
    // The delay is worked out from the window that was found. Fancy gives 1 s, so it is absent at
    // 0.9 s and shown by 1.1 s, although game time stands still.
    Window::ShowWithDelay<Menu>([](Ref<Menu> menu) { return menu->name() == "Fancy" ? 1.f : 9.f; });
    Pass(0.9);
    Window::Show<Hint>();
    EXPECT_THAT(Shown(), ElementsAre("Hint"));
    Pass(0.2);
    EXPECT_THAT(Shown(), ElementsAre("Fancy"));
}

TEST_F(WindowsTest, MissingWindowsAndManagersFailCleanly) {
    EXPECT_THROW(Window::Show<YesNoWindow>(), NullReferenceError);
    Window::ShowWithDelay<YesNoWindow>(0.1f);
    // The delayed call does not throw at once; its failure appears as one fault when the delay
    // runs out.
    EXPECT_THAT(TakeFaults(), IsEmpty());
    Pass(0.2);
    EXPECT_EQ(TakeFaults().size(), 1u);

    // With Fancy gone, showing by class falls to the window of the class itself.
    DestroyImmediate(Named("Fancy"));
    EXPECT_EQ(Window::Show<Menu>()->name(), "Menu");
    Frames();

    DestroyImmediate(Named("Manager"));
    // Without a manager, closing everything does nothing, but lookups and queries throw.
    EXPECT_NO_THROW(Windows::CloseAll());
    EXPECT_THROW(Windows::Get("Menu"), NullReferenceError);
    EXPECT_THROW(Windows::anyShown(), NullReferenceError);
}

TEST_F(WindowsTest, TheMessageWindowIsMadeOnceRestyledAndClosedByItsButton) {
    const Ref<Sprite> picture = Resources::Load<Sprite>("ui/panel");
    MessageWindowSettings::instance()->windowPic = picture;
    MessageWindow::Show("One");
    MessageWindow::Show("Two");
    Frames();

    EXPECT_EQ(Scenes::FindAll<MessageWindow>(true).size(), 1u);
    EXPECT_EQ(First<MessageWindow>()->message->text(), "Two");
    EXPECT_EQ(First<MessageWindowCustomization>()->window->sprite(), picture);
    // Only the window's picture was set, so the button keeps a sprite of its own.
    EXPECT_TRUE(First<MessageWindowCustomization>()->button->sprite());
    TapOn("Ok");
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(WindowsTest, AQuestionGivesItsOwnAnswerAndNeverThePreviousOne) {
    // The order matters: the two endings without a tap come after Yes, so an answer left over from
    // it would show up as a wrong true.
    const std::pair<std::function<void()>, bool> endings[] = {
        {[&] { TapOn("No"); }, false},
        {[&] { TapOn("Yes"); }, true},
        {[] { Window::Show<Menu>(); }, false},
        {[] { Destroy(First<YesNoWindow>()->gameObject()); }, false},
    };
    for (const auto& [end, expected] : endings) {
        const Task<bool> answer = Ask();
        Frames(3);
        EXPECT_FALSE(answer.done());
        EXPECT_EQ(First<YesNoWindow>()->question->text(), "Sure?");
        end();
        Frames(2);
        EXPECT_EQ(answer.result(), expected);
    }
}

} // namespace

} // namespace OrvantaTools::UI
