/*
 * Checks random helpers by drawing 6000 times and counting the results, or by reseeding the engine
 * so that two draws can be compared exactly. Edge cases such as empty lists and zero weights are
 * checked directly.
 */
#include "toolkit/foundation/math/RandomDraws.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <map>

namespace OrvantaTools::Utils {
namespace {

using namespace testing;

/// How often each result comes in 6000 draws.
auto Tally(auto draw) {
    // An ordered map lists the results by ascending key, which ElementsAre relies on.
    std::map<decltype(draw()), int> tally;
    for (int i = 0; i < 6000; ++i)
        ++tally[draw()];
    return tally;
}

auto About(int count) {
    // For the shares tested here the standard deviation is below 40 draws, so a margin of 200
    // makes a chance failure very unlikely.
    return AllOf(Gt(count - 200), Lt(count + 200));
}

TEST(RandomDraws, IntegersIncludeBothBounds) {
    EXPECT_THAT(Tally([] { return Random(3, 5); }), ElementsAre(Key(3), Key(4), Key(5)));
    EXPECT_THAT(Tally([] { return RandomInd(2); }), ElementsAre(Key(0), Key(1)));
    // With both bounds included, the limit just past INT_MAX would not fit an int.
    EXPECT_THROW(Random(0, INT_MAX), ArgumentError);
    EXPECT_THAT(Tally([] { return RandomLong() < 0; }), Each(Pair(_, About(3000))));
}

TEST(RandomDraws, RandomBetweenDrawsFromTheLowerBoundToTheUpper) {
    // The same seed before each draw makes the results depend on the bounds alone.
    const auto firstDraw = [](auto draw) {
        Engine::Random::Seed(7);
        return draw();
    };
    const float upwards = firstDraw([] { return Random(1.f, 2.f); });
    // If swapped bounds gave the same number, the cases below could not tell whether RandomBetween
    // sorts them.
    ASSERT_NE(firstDraw([] { return Random(2.f, 1.f); }), upwards) << "the order of the bounds must show";
    const std::tuple<float, float, float> cases[] = {{2, 1, upwards}, {1, 2, upwards}, {NAN, 1, 1}};
    for (const auto& [a, b, drawn] : cases)
        EXPECT_EQ(firstDraw([&] { return RandomBetween(a, b); }), drawn) << a << " " << b;
    EXPECT_THAT(RandomBetween(1, NAN), IsNan());
}

TEST(RandomDraws, WeightsAndChancesGiveTheirShare) {
    EXPECT_THAT(Tally([] {
                    // The weights add up to 3, so index 0 gets 6000 / 3 = 2000 draws, index 2 gets
                    // 4000 and index 1 none. If all weights are 0, the last index is returned.
                    return RandomFromProbabilities(std::array{1.f, 0.f, 2.f});
                }),
                ElementsAre(Pair(0, About(2000)), Pair(2, About(4000))));
    EXPECT_EQ(RandomFromProbabilities(std::array{0.f, 0.f, 0.f}), 2);
    EXPECT_EQ(RandomFromProbabilities({}), -1);
    EXPECT_THAT(Tally([] { return Chance(0.25f); })[true], About(1500));
}

TEST(RandomDraws, RandomIndWhereGivesOnlyMatchingPositions) {
    const std::vector list{5, 0, 7};
    EXPECT_THAT(Tally([&] { return RandomIndWhere(list, [](int n) { return n > 0; }); }),
                ElementsAre(Key(0), Key(2)));
    EXPECT_EQ(RandomIndWhere(list, [](int n) { return n > 7; }), -1);
    EXPECT_EQ(RandomElement(std::vector<int>{}, 9), 9);
}

TEST(RandomDraws, ShuffleGivesEveryOrderEquallyOften) {
    const std::vector items{1, 2, 3};
    // Three items have 3! = 6 orders, each due 6000 / 6 = 1000 times.
    EXPECT_THAT(Tally([&] { return Shuffle(items); }), AllOf(SizeIs(6), Each(Pair(_, About(1000)))));
    EXPECT_THAT(Shuffle(std::vector<int>{}), IsEmpty());
}

} // namespace
} // namespace OrvantaTools::Utils
