/*
 * Fixes the edge cases of the string helpers: positions and lengths, line endings, code point
 * escapes, number parsing, version order and edit distance. Text goes in as UTF-8, but the helpers
 * count in UTF-16 units, so an expected index or length is not a byte offset.
 */
#include "toolkit/foundation/text/StringUtils.h"

#include "engine/core/Errors.h"

#include <gmock/gmock.h>

namespace OrvantaTools::StringUtils {
namespace {

TEST(StringUtils, CountsInUtf16Units) {
    // The accented letter is one unit and the emoji a surrogate pair, which makes three.
    EXPECT_EQ(LengthSafe("é\U0001F600"), 3);
    EXPECT_EQ(LengthSafe(std::nullopt), 0);
    EXPECT_EQ(WithMaxLength("éàcdef", 3), "éàc");
    EXPECT_EQ(WithMaxLength(std::nullopt, 5), std::nullopt);
    EXPECT_THROW(ClampLength("a", -1), OutOfRangeError);
    EXPECT_EQ(GetCharSafe("éx", 1), u'x');
    EXPECT_EQ(GetCharSafe("éx", 2), 0);
    EXPECT_EQ(GetCharSafe("éx", -1), 0);
    // Matches may overlap: three line feeds hold the pair at positions 0 and 1.
    EXPECT_EQ(Count("\n\n\n", "\n\n"), 2);
    EXPECT_EQ(Count("", "\n\n"), 0);
    EXPECT_EQ(RemoveDigits("a1٣2"), "a٣");
}

TEST(StringUtils, WorksOnLines) {
    // Carriage returns right before a line feed merge into one line end, while the lone one
    // between c and d stays. ToLf drops both kinds.
    EXPECT_EQ(ToCrLf("a\r\r\nb\nc\rd\n"), "a\r\nb\r\nc\rd\r\n");
    EXPECT_EQ(ToLf("a\r\nb\rc"), "a\nbc");
    const std::string text = "éé\r\ntwo\r\nend";
    EXPECT_EQ(GetLineWithCharInd(text, 1), "éé");
    // Index 3 is the line feed itself, which belongs to no line's text and gives an empty result.
    EXPECT_EQ(GetLineWithCharInd(text, 3), "");
    EXPECT_EQ(GetLineWithCharInd(text, 4), "two");
    EXPECT_THROW(GetLineWithCharInd(text, 12), OutOfRangeError);
    EXPECT_EQ(GetLineWith(text, "d"), "end");
    EXPECT_EQ(GetLineWith(text, "x"), std::nullopt);
    EXPECT_EQ(ReplaceLineWith("ab\nc\nab", "b", "abab"), "abab\nc\nabab");
    EXPECT_THROW(ReplaceLineWith(text, "x", ""), ArgumentError);
}

TEST(StringUtils, ReplacesCodePointEscapes) {
    EXPECT_EQ(WithUTF32Support("hi 0x1F600, 0x41 0x1F600"), "hi \U0001F600, A \U0001F600");
    EXPECT_EQ(WithUTF32Support("ends in 0x1"), "ends in 0x1");
    // These fail for want of digits, for trailing letters, for lying past the last code point
    // 0x10FFFF, for being a surrogate, and for not fitting 32 bits.
    for (const char* bad : {"0x 12", "0x12zz", "0x110000", "0xD800", "0xFFFFFFFFF"})
        EXPECT_THROW(WithUTF32Support(bad), FormatError) << bad;
}

TEST(StringUtils, ParsesNumbersInEveryStyle) {
    const std::pair<std::string_view, float> good[] = {
        {" 2,5 ", 2.5f}, {"+.5", 0.5f}, {"3-", -3}, {"(4)", -4}, {"-1e2", -100}, {"¤7.", 7}, {"1e-60", 0}};
    float number = 0;
    for (const auto& [text, expected] : good) {
        EXPECT_TRUE(TryParse(text, number)) << text;
        EXPECT_EQ(number, expected) << text;
    }
    for (const char* bad :
         {"", "abc", "1.000,5", "--1", "(-1)", "-", "()", "1 2", "nan", "inf", "0x10", "1e60"})
        EXPECT_FALSE(TryParse(bad, number)) << bad;
    // The same text overflows a float but fits a double, so the range check depends on the type of
    // the output.
    double wide = 0;
    EXPECT_TRUE(TryParse("1e60", wide));
    EXPECT_EQ(wide, 1e60);
}

TEST(StringUtils, ComparesVersionsPartByPart) {
    // With equal leading parts the longer version is the greater. Comparison ends at the first
    // differing part, so 1.x against 2.y is settled before the unreadable parts matter.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.10", "1.9", false},  {"1.9", "1.10", true},          {"1.2", "1.2.0", true},
        {"1.2.0", "1.2", false}, {"2.0", "2.0-preview.3", true}, {"1.x", "2.y", true}};
    for (const auto& [min, checked, expected] : cases)
        EXPECT_EQ(VersionGreaterEquals(min, checked), expected) << min << " " << checked;
    EXPECT_THAT([] { VersionGreaterEquals("1.x", "1.2"); },
                testing::ThrowsMessage<FormatError>("cant parse verisons: 1.x or 1.2"));
}

TEST(StringUtils, MeasuresEditDistance) {
    // The accented letter differs from e by one edit; counted in UTF-8 bytes it would be two.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"kitten", "sitting", 3}, {"flaw", "lawn", 2}, {"", "abc", 3}, {"abc", "", 3}, {"é", "e", 1}};
    for (const auto& [s, t, distance] : cases)
        EXPECT_EQ(LevenshteinDistance(s, t), distance) << s << " " << t;
}

} // namespace
} // namespace OrvantaTools::StringUtils
