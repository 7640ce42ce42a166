/*
 * Checks line breaking, alignment, caret search and odd input of the text layout. Expected sizes
 * come from laying out hand-broken text without a wrap width, so the wrapping test needs no font
 * measurements.
 */
#include "engine/render/TextLayout.h"

#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using TextLayoutTest = EngineTest;

std::vector<AtlasQuad> QuadsOf(std::string_view text, const TextStyle& style = {}) {
    std::vector<AtlasQuad> quads;
    TextLayout(text, style).AppendQuads({}, 1, 0, quads);
    return quads;
}

TEST_F(TextLayoutTest, BreaksBetweenWordsAndInsideOnlyThoseThatAreTooLong) {
    const float width = TextLayout("oo oo", {}).size().x;
    // Spaces at a break vanish, \r\n counts as one break and an empty line stays. A word too long
    // for a line starts on its own line and is split where that is full.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"oo oo", "oo oo"},        {"oo ooo", "oo\nooo"},  {"oo oo     oo", "oo oo\noo"},
        {"o ooooo", "o\noooo\no"}, {"o\r\n\no", "o\n\no"}, {"oo oo ", "oo oo"},
    };
    for (const auto& [text, broken] : cases) {
        const Vector2 size = TextLayout(text, {.wrapWidth = width}).size();
        EXPECT_LT(glm::distance(size, TextLayout(broken, {}).size()), 0.01f) << text;
    }
}

TEST_F(TextLayoutTest, AlignsEachLineInItsBoxAndFindsCarets) {
    const Rect box{100, 200, 300, 400};
    // The box spans y 200 to 600 and a line is 25 high, so the line middles lie at 212.5 and
    // 237.5. Caret 99 is clamped to the end.
    const TextLayout layout("ab\nc", {.size = 20, .alignment = Alignment::BottomRight});
    EXPECT_LT(glm::distance(layout.CaretPosition(box, 2), Vector2(400, 237.5f)), 0.01f);
    EXPECT_LT(glm::distance(layout.CaretPosition(box, 99), Vector2(400, 212.5f)), 0.01f);
    EXPECT_EQ(layout.NearestCaret(box, {0, 0}), 3u);
    EXPECT_EQ(layout.NearestCaret(box, {999, 999}), 2u);
}

TEST_F(TextLayoutTest, OddTextsAndSizesAreHarmless) {
    EXPECT_EQ(QuadsOf("a\xff\xc3").size(), 3u);
    EXPECT_EQ(QuadsOf("\U0001F600")[0].texels, QuadsOf("?")[0].texels);
    EXPECT_EQ(QuadsOf(std::string(5'000'000, 'x'), {.wrapWidth = -1}).size(), TextLayout::maximumLength);
    for (const float size : {0.f, -5.f, std::nanf(""), std::numeric_limits<float>::infinity()})
        EXPECT_EQ(QuadsOf("a\tb", {.size = size}).size(), 0u) << size;
    EXPECT_LT(QuadsOf("W", {.size = 1e6f})[0].texels.width, 400);
}

} // namespace
} // namespace Engine
