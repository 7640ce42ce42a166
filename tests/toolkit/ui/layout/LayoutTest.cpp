/*
 * Checks the layout components by the screen rectangles they produce. A test sets up the display,
 * its safe area or its orientation, loads objects with the component under test and compares
 * whole-pixel places. Rectangles are written as x, y, width and height with y growing upwards, and
 * the screen is 540 by 960 unless a test resizes it. Most changes take effect in the next frame,
 * which is why Frames stands between a change and its check.
 */
#include "tests/toolkit/ui/UITest.h"
#include "toolkit/ui/layout/DisablableLayoutElement.h"
#include "toolkit/ui/layout/ScreenSettings.h"

namespace OrvantaTools::UI {
namespace {

class UILayout : public UITest {
protected:
    /// The object's rectangle in whole screen pixels.
    static Rect Place(std::string_view name) {
        // Scaling and anchoring leave small float errors. Rounding the two corners, and not the
        // size, keeps the edges on whole pixels.
        const Rect place = RectOf(Named(name)->transform())->worldRect();
        return Rect::Between(glm::round(place.min()), glm::round(place.max()));
    }
};

TEST_F(UILayout, MarginsComeFromTheSafeAreaTheEditorOrTheModel) {
    platform.display().setSafeArea({2.5f, 3.5f, 530, 824});
    // The order is top, bottom, left, right, with halves rounded to even. The raw margins are
    // 132.5, 3.5, 2.5 and 7.5: the top, for instance, is 960 - 3.5 - 824.
    EXPECT_EQ(ScreenSettings::margins(), (ScreenMargins{132, 4, 2, 8}));

    ScreenSettings::instance()->marginsInEditor = {1, 2, 3, 4};
    platform.device().facts.isEditor = true;
    EXPECT_EQ(ScreenSettings::margins(), (ScreenMargins{1, 2, 3, 4}));
    platform.device().facts.model = "HUAWEI EML-L29";
    // The model sets the top margin alone, and the other three still come from the editor's
    // values.
    EXPECT_EQ(ScreenSettings::margins(), (ScreenMargins{100, 2, 3, 4}));
}

TEST_F(UILayout, TheSafeRectangleKeepsClearOfTheNotchOnEverySide) {
    platform.display().setSize({1080, 1920});
    platform.display().setSafeArea({0, 0, 1080, 1820});
    LoadUI(R"({"name": "Safe", "rect": {"size": [5, 5]}, "scale": 3,
               "components": {"SafeRect": {"additionalNotchHeight": 10, "notchHeightCoef": 0.5}}})");
    // The notch is 1920 - 1820 = 100 high, and the component keeps 100 * 0.5 + 10 = 60 clear. The
    // orientation decides on which side, and automatic rotation is handled like landscape right.
    // The size of 5 and the scale of 3 given in the scene must have no effect.
    const std::pair<ScreenOrientation, Rect> cases[] = {
        {ScreenOrientation::Portrait, {0, 0, 1080, 1860}},
        {ScreenOrientation::PortraitUpsideDown, {0, 60, 1080, 1860}},
        {ScreenOrientation::LandscapeLeft, {60, 0, 1020, 1920}},
        {ScreenOrientation::LandscapeRight, {0, 0, 1020, 1920}},
        {ScreenOrientation::AutoRotation, {0, 0, 1020, 1920}},
    };
    for (const auto& [orientation, place] : cases) {
        platform.display().setOrientation(orientation);
        Frames();
        EXPECT_EQ(Place("Safe"), place) << static_cast<int>(orientation);
    }
}

TEST_F(UILayout, TheStripAndTheShiftFollowAChangingNotch) {
    platform.display().setSize({1080, 1920});
    LoadUI(R"({"name": "Strip", "components": {"NotchRect": {"additionalHeight": 8}}},
              {"name": "Below", "rect": {"size": [5, 5]}, "components": {"TopShiftForNotch": {}}})");
    EXPECT_EQ(Place("Strip"), (Rect{0, 1912, 1080, 8}));
    EXPECT_EQ(Place("Below"), (Rect{0, 0, 1080, 1920}));

    platform.display().setSafeArea({0, 0, 1080, 1820});
    Frames();
    // The strip covers the notch of 100 plus the additional 8, so it starts at 1920 - 108. Without
    // a notch just the 8 remained.
    EXPECT_EQ(Place("Strip"), (Rect{0, 1812, 1080, 108}));
    EXPECT_EQ(Place("Below"), (Rect{0, 0, 1080, 1820}));
}

TEST_F(UILayout, FillingHappensOnceOrAlways) {
    LoadUI(
        R"({"name": "Once", "rect": {"anchor": [0, 1], "position": [7, 7]}, "rotation": [0, 0, 30], "scale": 2,
               "components": {"FillParentRect": {}}},
              {"name": "Always", "components": {"FillParentRectAlways": {}}})");
    // Both are pushed aside after they have filled the parent. One keeps the shift of 10, the
    // other is put back in the next frame. The rotation and scale of the first were already
    // cleared on loading.
    for (const char* name : {"Once", "Always"})
        RectOf(Named(name)->transform())->setAnchoredPosition({10, 0});
    Frames();
    EXPECT_EQ(Place("Once"), (Rect{10, 0, 540, 960}));
    EXPECT_EQ(Place("Always"), (Rect{0, 0, 540, 960}));
}

TEST_F(UILayout, ARectangleShrinksOnlyAsFarAsItMust) {
    // The parent reaches 150 from its centre and the box 50 from its own. At 120 there is room for
    // 30, so the scale is 30 / 50 = 0.6. With two tight sides the tighter one decides: 150 - 130 =
    // 20 gives 0.4.
    const std::pair<Vector2, float> cases[] = {{{0, 0}, 1}, {{120, 0}, 0.6f}, {{110, -130}, 0.4f}};
    for (const auto& [position, scale] : cases) {
        LoadUI(fmt::format(R"({{"rect": {{"size": [300, 300]}}, "children": [
            {{"name": "Box", "rect": {{"position": [{}, {}]}}, "components": {{"ScaleDownToFitInParent": {{}}}}}}]}})",
                           position.x, position.y));
        EXPECT_FLOAT_EQ(Named("Box")->transform()->localScale().y, scale);
    }
}

TEST_F(UILayout, ARectangleTakesThePlaceForTheScreensShape) {
    LoadUI(
        R"({"name": "Tall", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "position": [0, 50], "size": [0, 80]}},
              {"name": "Wide", "rect": {"position": [200, 0], "size": [60, 300]}},
              {"name": "Bar", "components": {"OrientationFromRect": {"vertical": "../Tall", "horizontal": "../Wide"}}})");
    EXPECT_EQ(Place("Bar"), Place("Tall"));
    // A square screen counts as horizontal.
    platform.display().setSize({960, 960});
    Frames();
    EXPECT_EQ(Place("Bar"), Place("Wide"));
}

TEST_F(UILayout, AHiddenEntryGivesUpItsRoomAndAnUpdaterLaysOutAtOnce) {
    LoadUI(
        R"({"name": "Row", "components": {"HorizontalLayoutGroup": {}, "NestedLayoutsUpdater": {}}, "children": [
                {"rect": {"size": [70, 70]}, "components": {"DisablableLayoutElement": {"shownParent": "Icon"}},
                 "children": [{"name": "Icon"}]},
                {"name": "Second", "rect": {"size": [70, 70]}}]})");
    for (const bool shown : {false, true}) {
        // The row is switched off during the change, so switching it on makes the updater lay it
        // out. No frame passes before the check, which would fail if the layout waited for the
        // next one.
        Named("Row")->SetActive(false);
        First<DisablableLayoutElement>()->SetShown(shown);
        Named("Row")->SetActive(true);
        EXPECT_EQ(Place("Second").x, shown ? 70 : 0);
        EXPECT_EQ(Named("Icon")->activeInHierarchy(), shown);
    }
}

} // namespace

} // namespace OrvantaTools::UI
