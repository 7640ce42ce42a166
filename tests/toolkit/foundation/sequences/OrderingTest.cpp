/*
 * Checks sorting by partial rules, stable sorting by key, and swapping. Ordered turns a set of
 * two-letter rules into a three-way comparison, so that expected orders can be written as short
 * strings.
 */
#include "toolkit/foundation/sequences/Ordering.h"

#include <gmock/gmock.h>

namespace OrvantaTools::Utils {
namespace {

using namespace testing;

/// Each rule names a letter and then the one that it must come after.
std::string Ordered(std::string_view start, const std::set<std::string>& rules) {
    std::vector<char> items = ToList(start);
    // The result is 1 when a must follow b, -1 for the reverse and 0 when no rule links them.
    SortPartialOrder(items, [&](char a, char b) { return rules.contains({a, b}) - rules.contains({b, a}); });
    return {items.begin(), items.end()};
}

TEST(SortPartialOrder, MovesAnItemDirectlyBehindWhatItMustFollow) {
    // A goes behind C (BCADEF), C behind F (BADEFC), A behind C again (BDEFCA), then D behind E
    // (BEDFCA).
    EXPECT_EQ(Ordered("ABCDEF", {"AC", "CF", "DE"}), "BEDFCA");
    EXPECT_EQ(Ordered("ABCD", {"AD"}), "BCDA");
    EXPECT_EQ(Ordered("ABCD", {"DA"}), "ABCD");
    EXPECT_EQ(Ordered("", {}), "");
}

TEST(SortPartialOrder, TellsACycleFromALongSort) {
    EXPECT_THROW(Ordered("XABCY", {"AB", "BC", "CA"}), InvalidOperationError);
    // Descending input needs many moves, which must not be mistaken for a cycle.
    std::vector<int> numbers = Reversed(GetIndsList(10));
    SortPartialOrder(numbers, std::minus());
    EXPECT_EQ(numbers, GetIndsList(10));
}

TEST(SortBy, KeepsTheOrderOfEqualKeysInBothDirections) {
    std::vector<int> numbers = GetIndsList(40);
    const auto isOdd = [](int n) { return n % 2 == 1; };
    std::vector<int> expected = numbers;
    std::ranges::stable_partition(expected, isOdd);
    EXPECT_EQ(&SortedBy(numbers, isOdd, true), &numbers);
    EXPECT_EQ(numbers, expected);
    // Half of the 40 numbers are odd, so rotating by 20 puts the even block first without
    // disturbing either block.
    std::ranges::rotate(expected, expected.begin() + 20);
    EXPECT_EQ(SortedBy(numbers, isOdd), expected);
}

TEST(SortBy, OrdersTextsIgnoringCaseFirstAndNotANumberLowest) {
    std::vector<std::string> texts{"Beta", "alpha", "Alpha", "gamma", "_x", "beta2"};
    EXPECT_THAT(SortedBy(texts, std::identity()),
                ElementsAre("_x", "alpha", "Alpha", "Beta", "beta2", "gamma"));
    std::vector<float> numbers{1, NAN, -INFINITY};
    EXPECT_THAT(SortedBy(numbers, std::identity()), ElementsAre(IsNan(), -INFINITY, 1));
}

TEST(Swap, ChecksBothPositionsFirst) {
    std::vector list{1, 2, 3};
    Swap(list, 0, 1);
    // Position 3 equals the size; the failed call must leave the list unchanged.
    EXPECT_THROW(Swap(list, 0, 3), OutOfRangeError);
    EXPECT_THAT(list, ElementsAre(2, 1, 3));
}

} // namespace
} // namespace OrvantaTools::Utils
