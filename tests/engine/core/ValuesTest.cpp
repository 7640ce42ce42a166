/*
 * Checks plain value helpers at their edges: rounding, rotation order, random ranges, and text
 * with malformed parts.
 */
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Unicode.h"

#include <gmock/gmock.h>

#include <set>

namespace Engine {
namespace {

TEST(Numbers, RoundHalfToEvenAndSaturate) {
    constexpr int most = std::numeric_limits<int>::max();
    // Halves go to the even neighbour, values beyond an int stop at its limits, and NaN becomes 0.
    const std::pair<double, int> cases[] = {{2.5, 2},     {3.5, 4},           {-2.5, -2},
                                            {1e30, most}, {-1e30, -most - 1}, {NAN, 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Rotations, ApplyZThenXThenY) {
    // Z turns x to y, X turns y to z, and Y turns z back to x; another order would end elsewhere.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * Vector3(1, 0, 0), Vector3(1, 0, 0)), 1e-5f);
    // At x = 90 the other two turns share an axis, so many triples give one rotation; the one with
    // z = 0 is expected back.
    for (const Vector3& angles : {Vector3(350, 200, 10), Vector3(90, 40, 0), Vector3(0, 0, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
}

TEST(RandomDraws, CoverTheirRangeAndNoMore) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Random::Range(-2, 2));
    // The upper bound is excluded, except that equal bounds give that value. With 200 draws from
    // four values, missing one is practically impossible.
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(UnicodeText, ConvertsPairsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(Unicode::ToUtf16("aé\U0001F600"), u"aé\U0001F600");
    EXPECT_EQ(Unicode::ToUtf8(u"aé\U0001F600"), "aé\U0001F600");
    // Each bad byte gets its own replacement: one for ff and two for the unfinished sequence.
    EXPECT_EQ(Unicode::ToUtf16("a\xff\xe2\x82"), u"a\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(Unicode::ToUtf8(std::u16string{0xd800, 'x'}), "\uFFFDx");
}

} // namespace
} // namespace Engine
