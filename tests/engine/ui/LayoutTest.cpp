/*
 * Checks where the layout puts rectangles, mostly as text such as "95,40 50x20" measured from the
 * bottom left. LoadGroup builds a canvas with one group of 300 by 100 and runs a frame, which lays
 * it out. Places then lists the group's active children, so a whole arrangement is compared at
 * once.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

class UILayout : public EngineTest {
protected:
    /// Makes the object "Group", 300 by 100, with these components and children.
    void LoadGroup(std::string_view components, std::string_view children) {
        // Components go in as the inside of an object and children as the inside of an array, so
        // either may be empty.
        LoadObjects(fmt::format(R"({{"template": "ui/Canvas", "children": [{{"name": "Group",
            "rect": {{"anchor": [0, 0], "size": [300, 100]}}, "components": {{{}}}, "children": [{}]}}]}})",
                                components, children));
        Frames();
    }

    static Ref<RectTransform> RectNamed(std::string_view name) {
        return RectOf(Scenes::FindObject(name)->transform());
    }

    /// "x,y wxh" for each active child of the group.
    static std::string Places() {
        std::vector<std::string> places;
        for (const Ref<Transform> child : RectNamed("Group")->children())
            if (const Rect rect = RectOf(child)->worldRect(); child->gameObject()->activeSelf())
                places.push_back(
                    fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.x, rect.y, rect.width, rect.height));
        return fmt::format("{}", fmt::join(places, "; "));
    }
};

TEST_F(UILayout, ACanvasCoversAnyScreenAndHoldsTheReferenceSize) {
    LoadGroup("", "");
    // The scale is the smaller of width / 540 and height / 960, so neither side falls below the
    // reference. For 960 by 480 that is min(1.78, 0.5) = 0.5, hence 1920 by 960 units. An empty
    // screen counts as 1 by 1 pixel, which gives 960 by 960.
    const std::pair<Vector2Int, Vector2> cases[] = {
        {{1080, 1920}, {540, 960}}, {{1080, 2520}, {540, 1260}}, {{1440, 1920}, {720, 960}},
        {{960, 480}, {1920, 960}},  {{0, 0}, {960, 960}},
    };
    for (const auto& [screen, units] : cases) {
        platform.display().setSize(screen);
        Frames();
        const Ref<RectTransform> canvas = RectNamed("Canvas");
        EXPECT_LT(glm::distance(canvas->rect().size(), units), 0.01f) << screen.x;
        EXPECT_LT(glm::length(canvas->worldRect().min()), 0.01f) << screen.x;
        EXPECT_LT(glm::distance(canvas->worldRect().max(), Vector2(glm::max(screen, 1))), 0.01f) << screen.x;
    }
}

TEST_F(UILayout, GroupsSizeAndPlaceTheirChildren) {
    const std::string plain = R"({"rect": {"size": [50, 20]}})";
    const auto with = [](std::string_view element) {
        return fmt::format(R"({{"rect": {{"size": [50, 20]}}, "components": {{"LayoutElement": {{{}}}}}}})",
                           element);
    };
    // Centred: 50 + 10 + 50 = 110 leaves 95 on each side, and the inactive child takes no room.
    // Flexible: after the fixed 50 and the minimum 50, the spare 200 is shared 1 to 3, giving 50
    // and 50 + 150. Too narrow: 300 lies halfway between the minimum sum 200 and the preferred
    // 400, so each child gets halfway too, 250 and 50. The grid fits two columns, as 140 + 20 +
    // 140 = 300, and its height becomes 30 + 10 + 30 = 70.
    const struct {
        std::string components, children, places;
    } cases[] = {
        {R"("HorizontalLayoutGroup": {"spacing": 10, "childAlignment": "Center"})",
         plain + R"(, {"active": false}, )" + plain, "95,40 50x20; 155,40 50x20"},
        {R"("VerticalLayoutGroup": {"padding": [1, 2, 3, 4], "expandWidth": true})", plain + "," + plain,
         "1,76 296x20; 1,56 296x20"},
        {R"("HorizontalLayoutGroup": {})",
         plain + "," + with(R"("flexibleWidth": 1)") + "," + with(R"("flexibleWidth": 3, "minWidth": 50)"),
         "0,80 50x20; 50,80 50x20; 100,80 200x20"},
        {R"("HorizontalLayoutGroup": {})",
         with(R"("preferredWidth": 300, "minWidth": 200)") + "," + with(R"("preferredWidth": 100)"),
         "0,80 250x20; 250,80 50x20"},
        {R"("HorizontalLayoutGroup": {"equalSizes": true})",
         with(R"("preferredWidth": 250)") + "," + with(R"("ignoreLayout": true)") + "," + plain,
         "0,80 150x20; 125,40 50x20; 150,80 150x20"},
        {R"("GridLayoutGroup": {"cellSize": [140, 30], "spacing": [20, 10]}, "ContentSizeFitter": {})",
         "{}, {}, {}", "0,40 140x30; 160,40 140x30; 0,0 140x30"},
        {R"("GridLayoutGroup": {"cellSize": [0, 0]}, "ContentSizeFitter": {})", "", ""},
    };
    for (const auto& [components, children, places] : cases) {
        LoadGroup(components, children);
        EXPECT_EQ(Places(), places) << components;
    }
}

TEST_F(UILayout, NestedGroupsFollowAWrappingTextInOneFrame) {
    LoadGroup(R"("VerticalLayoutGroup": {"expandWidth": true}, "ContentSizeFitter": {})",
              R"({"components": {"HorizontalLayoutGroup": {}}, "children": [
                   {"rect": {"size": [200, 10]}}, {"name": "Words", "components": {"Text": {"size": 20}}}]})");
    // An empty text still takes the height of one line, 25 at size 20.
    EXPECT_FLOAT_EQ(RectNamed("Group")->rect().height, 25);
    Scenes::Find<Text>()->setText("second second second");
    Frames();
    // The fixed sibling leaves 300 - 200 = 100 for the text, which breaks it into three lines of
    // 25. Widths must therefore be settled before heights, from the group down to the text and
    // back up, all in the one frame.
    EXPECT_FLOAT_EQ(RectNamed("Words")->rect().width, 100);
    EXPECT_FLOAT_EQ(RectNamed("Group")->rect().height, 75);
}

TEST_F(UILayout, AChildThatWasMovedStaysUntilItsGroupChangesOrIsRebuilt) {
    LoadGroup(R"("VerticalLayoutGroup": {})", R"({"name": "Child", "rect": {"size": [50, 20]}})");
    // The position is the rectangle's middle, so its corner lands at 100,0. A frame leaves it
    // there because nothing in the group has changed.
    RectNamed("Child")->setPosition({125, 10, 0});
    Frames();
    EXPECT_EQ(Places(), "100,0 50x20");
    // Rebuild takes effect at once; no frame runs before the places are read.
    Layout::Rebuild(Scenes::FindObject("Group"));
    EXPECT_EQ(Places(), "0,80 50x20");
}

TEST_F(UILayout, ATextShrinksToFitAndGrowsBack) {
    LoadGroup(R"("Text": {"size": 60, "wrap": false, "shrinkToFit": true, "margins": [50, 0, 0, 0]})", "");
    const Ref<Text> text = Scenes::Find<Text>();
    text->setText("Level 12 Completed!");
    // The margin leaves 300 - 50 = 250 units, and the shrunken line should come close to that
    // without needing a frame.
    EXPECT_NEAR(text->layout().size().x, 240, 10);
    text->setText("12");
    // The size is worked out anew from 60 for each text, not from the last shrunken size.
    EXPECT_EQ(text->layout().style().size, 60);
}

} // namespace
} // namespace Engine
