/*
 * Walks through the game's windows on four screen shapes and checks the layout at each stop. The
 * parameter fixes screen size and notch, one long test then moves from the menu to an unlocked
 * gift, mainly by pressing the real buttons, and Inspect does the checking. Later screens depend
 * on the earlier steps, so the order of the walk matters.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/skins/gifts/MarloxGiftProgression.h"
#include "game/skins/gifts/MarloxGiftProgressionController.h"
#include "game/skins/shop/MarloxSkinsWindow.h"
#include "game/windows/MarloxLoseLevelWindow.h"
#include "game/windows/MarloxMainMenuWindow.h"
#include "game/windows/MarloxOfferWindow.h"
#include "game/windows/MarloxRateUsWindow.h"
#include "game/windows/MarloxSetingsWindow.h"
#include "game/windows/win/MarloxWinLevelRewardSubWindow.h"
#include "tests/game/GameTest.h"

namespace Marlox::UI {
namespace {

struct Shape {
    const char* name;
    Vector2Int size;
    int notch = 0;
};

class ScreenShapes : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        // Size and safe area have to be in place before GameTest::SetUp, so that the base set-up
        // already runs on the shape under test.
        platform.display().setSize(GetParam().size);
        platform.display().setSafeArea(safeArea());
        GameTest::SetUp();
    }
    static Rect safeArea() {
        // The notch is cut off at the top: 540 by 1260 with a notch of 60 leaves a height of 1200.
        return {0, 0, float(GetParam().size.x), float(GetParam().size.y - GetParam().notch)};
    }

    /// Lets the screen settle. Every button and text must then lie in the safe area, and every button be
    /// large.
    void Inspect(const std::string& screen, bool coversBoard) {
        SCOPED_TRACE(screen);
        Pass(0.4);
        for (const Ref<Button> button : Scenes::FindAll<Button>()) {
            // Dividing by the scale factor gives canvas units, which lets one minimum serve all
            // shapes; 71.9 leaves room for rounding below 72.
            const Vector2 size = RectOf(button)->worldRect().size() / Canvas::scaleFactor();
            EXPECT_GE(std::min(size.x, size.y), 71.9f) << button->name();
            ExpectInSafeArea(button);
        }
        for (const Ref<Text> text : Scenes::FindAll<Text>())
            ExpectInSafeArea(text);
        // Shares of the screen, near two opposite corners and at the centre. On 540 by 960 the
        // first is the point (10.8, 182.4).
        for (const Vector2& share : {Vector2(0.02f, 0.19f), Vector2(0.5f), Vector2(0.98f, 0.81f)})
            EXPECT_EQ(bool(Canvases::FrontmostAt(share * Vector2(GetParam().size))), coversBoard);
    }

    template <class T>
    void InspectDialog() {
        MarloxWindows::instance()->Show<T>();
        Pass(1.6);
        Inspect(TypeOf<T>().name, true);
        window<T>()->Close();
    }

private:
    static void ExpectInSafeArea(Ref<Component> element) {
        // Contents of a scroll view may lie outside its visible part, so the view itself is
        // measured in their place.
        const Ref<ScrollView> list = element->GetComponentInParent<ScrollView>();
        const Rect rect = RectOf(list ? list : element)->worldRect();
        EXPECT_TRUE(safeArea().Contains(rect.min()) && safeArea().Contains(rect.max())) << element->name();
    }
};

TEST_P(ScreenShapes, EveryScreenFitsAndOnlyWindowsCoverTheBoard) {
    Inspect("Menu", false);
    InspectDialog<MarloxSetingsWindow>();
    InspectDialog<MarloxRateUsWindow>();
    InspectDialog<MarloxOfferWindow>();
    Push(window<MarloxMainMenuWindow>()->_skinsButton);
    Inspect("Shop", true);
    Push(window<MarloxSkinsWindow>()->_closeButton);
    Await<MarloxMainMenuWindow>();

    StartPlay();
    Inspect("Play", false);
    MarloxCoreGameManager::instance()->DoLose();
    Pass(1.6);
    Inspect("Lose", true);
    Push(window<MarloxLoseLevelWindow>()->_restartBtn);
    Await<MarloxMainMenuWindow>();

    StartPlay();
    Press(Key::W);
    const auto reward = Await<MarloxWinLevelRewardSubWindow>();
    Pass(2);
    Inspect("Reward", true);
    root()->giftProgression->AddProgress(60);
    Push(reward->_noThanksBtn);
    const auto gift = Await<MarloxGiftSkinProgression>();
    Pass(4);
    Inspect("Gift", true);
    root()->giftProgression->AddProgress(100);
    // The window is driven directly to a full bar, after the controller has been filled, to show
    // the unlocked state without winning another level.
    gift->AddProgress(0, 1, {});
    Pass(0.4);
    Inspect("Unlocked", true);
}

INSTANTIATE_TEST_SUITE_P(, ScreenShapes,
                         testing::Values(Shape{"Phone", {540, 960}}, Shape{"TallWithNotch", {540, 1260}, 60},
                                         Shape{"Tablet", {768, 1024}}, Shape{"Landscape", {1280, 720}}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace Marlox::UI
