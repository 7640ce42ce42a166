/*
 * Tests three containers without a running engine: a two-way dictionary, a pool that reuses
 * returned items, and a value that is seen with a delay. The delayed value reads the global time,
 * so its test moves that time by hand and resets it afterwards.
 */
#include "engine/core/PerRun.h"
#include "toolkit/foundation/containers/Delayed.h"
#include "toolkit/foundation/containers/Lens.h"
#include "toolkit/foundation/containers/Pool.h"
#include "toolkit/foundation/sequences/Converting.h"

#include <gmock/gmock.h>

namespace OrvantaTools {
namespace {

using namespace testing;

TEST(Lens, OfOneTypePairsValuesBothWays) {
    Lens<int> lens{{1, 2}, {3, 3}};
    EXPECT_EQ(lens[2], 1);
    EXPECT_EQ(lens[3], 3);
    // Refused because 1 is already paired with 2; a value may belong to one pair at most. The pair
    // of 3 with itself is listed once.
    EXPECT_THROW(lens.Add(4, 1), ArgumentError);
    EXPECT_THAT(Utils::ToList(lens), UnorderedElementsAre(1, 2, 3));
    // Removing either side drops both directions, so 1 is gone as well. Removing the unknown 9
    // does nothing.
    lens.Remove(2);
    lens.Remove(9);
    EXPECT_THROW(lens[1], KeyNotFoundError);
    lens.Remove(3);
    EXPECT_THAT(Utils::ToList(lens), IsEmpty());
}

TEST(Lens, OfTwoTypesYieldsAllPairsOnEveryWalk) {
    Lens<std::string, int> lens{{"a", 1}};
    // With two different types the pair may be given in either order.
    lens.Add(2, "b");
    EXPECT_THROW(lens.Add("c", 2), ArgumentError);
    for (int walk = 0; walk < 2; ++walk)
        EXPECT_THAT(Utils::ToList(lens), UnorderedElementsAre(Pair("a", 1), Pair("b", 2)));
    EXPECT_EQ(lens[1], "a");
    lens.Remove("a");
    lens.Remove(2);
    EXPECT_EQ(lens.TryGetValue(1), std::nullopt);
    EXPECT_THROW(lens["b"], KeyNotFoundError);
}

TEST(Pool, HandsOutTheLastReturnedItemBeforeMakingOne) {
    Pool<int> pool(2, [next = 0]() mutable { return ++next; });
    // The pool makes two items in advance and hands out the newest first, then makes the third on
    // demand.
    EXPECT_THAT((std::array{pool.Get(), pool.Get(), pool.Get()}), ElementsAre(2, 1, 3));
    pool.Return(1);
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.totalItemsCount(), 3);
}

TEST(Delayed, GivesTheEarliestValueWithinTheDelay) {
    Delayed<int> delayed(0.6f);
    EXPECT_EQ(delayed.value(), 0);
    std::vector<int> seen;
    for (int step = 1; step <= 8; ++step) {
        Time::Advance(0.25);
        if (step <= 4)
            delayed.SetCurrValue(step);
        seen.push_back(delayed.value());
    }
    // With a delay of 0.6, step 4 is at 1.0 and looks back to 0.4, where the earliest value is the
    // 2 set at 0.5. Once no value lies within the delay, the last one, 4, stays.
    EXPECT_THAT(seen, ElementsAre(1, 1, 1, 2, 3, 4, 4, 4));
    PerRunBase::ResetAll();
}

} // namespace
} // namespace OrvantaTools
