/*
 * Checks the free functions that edit, search, walk, convert, aggregate and print sequences. Most
 * cases pass small literal lists and compare the whole result, with callbacks that count or record
 * their calls where laziness, early stopping or visiting order matters. Edge cases recur
 * throughout: empty lists, positions out of range, dead references, null callbacks and lists
 * changed during a walk.
 */
#include "engine/core/Ref.h"
#include "engine/entities/EntityManager.h"
#include "toolkit/foundation/sequences/Aggregates.h"
#include "toolkit/foundation/sequences/Converting.h"
#include "toolkit/foundation/sequences/Indices.h"
#include "toolkit/foundation/sequences/Iteration.h"
#include "toolkit/foundation/sequences/ListEditing.h"
#include "toolkit/foundation/sequences/Printing.h"
#include "toolkit/foundation/sequences/Searching.h"
#include "toolkit/foundation/sequences/Unify.h"

#include <gmock/gmock.h>

#include <list>

namespace OrvantaTools::Utils {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsNan;
using Numbers = std::vector<int>;
using Texts = std::vector<std::string>;

bool IsEven(int n) {
    return n % 2 == 0;
}

/// The values that `walk` hands to its callback, which answers true.
Numbers Visited(auto walk) {
    Numbers seen;
    // The comma expression records the number and then answers true, which keeps All from stopping
    // early.
    walk([&](int n) { return Adding(seen, n), true; });
    return seen;
}

TEST(ListEditing, AddSortedGoesInFrontOfEqualKeys) {
    Texts rising{"a", "bb", "cc", "ddd"};
    Texts falling = Reversed(rising);
    const auto length = [](const std::string& text) { return text.size(); };
    // "xx" has the same length as "bb", so it lands before it; in the falling list it lands before
    // "cc", the first text of length 2.
    AddSorted(rising, "xx", length);
    AddSorted(rising, "last", length);
    AddSorted(falling, "xx", length, true);
    EXPECT_THAT(rising, ElementsAre("a", "xx", "bb", "cc", "ddd", "last"));
    EXPECT_THAT(falling, ElementsAre("ddd", "xx", "cc", "bb", "a"));
}

TEST(ListEditing, AddsAndRemovesInPlace) {
    Numbers list{1};
    // The 1 is already present and the second 2 duplicates the one just added, so the list becomes
    // 1, 2, 3.
    AddRangeIfNotExists(list, Numbers{2, 2, 1, 3});
    // A negative repeat count adds nothing.
    AddRepetative(list, 9, -1);
    // Appending a list to itself must double it once, giving 1, 2, 3, 1, 2, 3. Without then drops
    // just the first 2.
    EXPECT_THAT(Without(AddingRange(list, list), 2), ElementsAre(1, 3, 1, 2, 3));
    list.clear();
    EXPECT_THROW(RemoveLast(list), OutOfRangeError);
}

TEST(SequenceHelpers, TreatADeadReferenceAsMissing) {
    Object alive;
    // The temporary owner is destroyed at the end of this statement, which leaves a reference to
    // an object that is gone.
    const Ref<Object> dead = std::make_unique<Object>().get();
    std::optional<std::vector<Ref<Object>>> list;
    // Adding a dead reference does not even create the optional list.
    AddSafe(list, dead);
    EXPECT_FALSE(list);
    EXPECT_EQ(CountSafe(list), 0);
    AddSafe(list, &alive);
    AddIfNotNull(*list, dead);
    EXPECT_EQ(CountSafe(list), 1);
    // A direct push_back bypasses the null check, giving FilterNulls and RemoveNulls something to
    // remove: the former returns a result, the latter edits in place.
    list->push_back(dead);
    EXPECT_THAT(FilterNulls(*list), ElementsAre(&alive));
    RemoveNulls(*list);
    EXPECT_THAT(*list, ElementsAre(&alive));
}

TEST(SequenceHelpers, AMissingCallbackFailsOnlyWhereItIsNeeded) {
    bool (*missing)(int) = nullptr;
    const Numbers list{1, 2};
    EXPECT_EQ(Filter(list, missing), list);
    // A null callback makes All false even on an empty list, where a real predicate would give
    // true.
    EXPECT_FALSE(All(Numbers{}, missing));
    EXPECT_FALSE(Any(list, missing));
    // With no element to test, the callback is never needed; the next line has elements and
    // therefore throws.
    EXPECT_EQ(FindIndex(Numbers{}, missing), -1);
    EXPECT_THROW(FindIndex(list, missing), NullReferenceError);
}

/// An element of an entity's buffer.
struct Step {
    int length = 0;

    static void Describe(TypeBuilder<Step>& type) {
        type.Implements<IBufferElementData>().Field("length", &Step::length);
    }
};

TEST(Searching, TestsAndCopiesTheBufferOfAnEntity) {
    EntityManager world;
    const Entity e = world.CreateEntity();
    const auto buffer = [&] { return EntityBufferOf<Step>(world.GetBuffer(e, TypeOf<Step>())); };
    int tested = 0;
    const auto isLong = [&](Step step) { return ++tested, step.length > 1; };
    // The last number is the total of tests by All and Any together. For 3, 1, 2, All stops at the
    // 1 after two tests and Any succeeds on the first, which makes 3.
    const std::tuple<Numbers, bool, bool, int> cases[] = {
        {{}, true, false, 0}, {{3, 2}, true, true, 3}, {{3, 1, 2}, false, true, 3}, {{1}, false, false, 2}};
    for (const auto& [lengths, all, any, tests] : cases) {
        // The same entity gets its buffer again for each row, and it must start empty or lengths
        // of earlier rows would remain.
        EntityBufferOf<Step> filled(world.AddBuffer(e, TypeOf<Step>()));
        for (const int length : lengths)
            filled.Append({length});
        tested = 0;
        EXPECT_EQ(All(filled, isLong), all);
        EXPECT_EQ(Any(buffer(), isLong), any);
        EXPECT_EQ(tested, tests) << "All and Any stop as soon as they know";
        EXPECT_EQ(ConvertAll(Clone(buffer()), &Step::length), lengths);
    }
    bool (*missing)(Step) = nullptr;
    EXPECT_FALSE(All(buffer(), missing));
    EXPECT_FALSE(Any(buffer(), missing));
}

TEST(Searching, TestsOnlyTheGivenPositions) {
    // Both bounds are inclusive and are cut to the list: 5 to 9 lies beyond its five elements, 3
    // to 1 is empty, and -4 to 0 leaves position 0.
    const std::tuple<int, int, Numbers> cases[] = {{2, 3, {2, 3}}, {5, 9, {}}, {3, 1, {}}, {-4, 0, {0}}};
    for (const auto& row : cases)
        EXPECT_EQ(Visited([&](auto test) { All(GetIndsList(5), test, get<0>(row), get<1>(row)); }),
                  get<2>(row));
}

TEST(Searching, ComparesPairsOfSequences) {
    // All looks for partners regardless of position, so 1, 2 matches 2, 1. Any compares equal
    // positions, so that pair fails while 1, 2, 3 and 0, 2 agree at position 1.
    const std::tuple<Numbers, Numbers, bool, bool> cases[] = {{{1, 2}, {2, 1}, true, false},
                                                              {{1, 1}, {1, 2}, false, true},
                                                              {{1, 2, 3}, {0, 2}, false, true},
                                                              {{}, {}, true, false},
                                                              {{1}, {}, false, false}};
    for (const auto& [first, second, allPartnered, anyInStep] : cases) {
        EXPECT_EQ(All(std::pair(&first, &second), std::equal_to()), allPartnered);
        EXPECT_EQ(Any(std::pair(&first, &second), std::equal_to()), anyInStep);
    }
    const Numbers low{1}, high{2};
    // The predicate receives the element of the first sequence first; the reverse, 2 < 1, would
    // fail.
    EXPECT_TRUE(All(std::pair(&low, &high), std::less()));
}

TEST(Searching, FindsOrGivesTheDefault) {
    const std::list list{1, 4, 3, 6, 3};
    EXPECT_EQ(Find(list, IsEven), 4);
    EXPECT_EQ(TryGetValue(Numbers{1}, IsEven), std::nullopt);
    EXPECT_EQ(FindLastIndex(list, IsEven), 3);
    // Both 4 and 6 are even, so there is no single match and the default 0 comes back.
    EXPECT_EQ(FindOnlyOne(list, IsEven), 0);
    EXPECT_EQ(FindOnlyOne(Numbers{1, 4}, IsEven), 4);
    EXPECT_EQ(IndexOfExpensive(list, 3), 2);
    EXPECT_EQ(IndexOf(Numbers{1}, 3), -1);
    EXPECT_EQ(GetElementSafeExpensive(list, 1), 4);
    EXPECT_EQ(GetElementSafeExpensive(list, -1), 0);
}

TEST(Indices, StayInsideTheList) {
    const Texts list{"a", "b", "c"};
    EXPECT_EQ(GetElementBounded(list, -5), "a");
    EXPECT_EQ(GetElementBounded(list, 9), "c");
    EXPECT_EQ(GetElementSafe(list, 3), "");
    EXPECT_EQ(GetElementSafe(list, -1), "");
    // An empty list has no valid index: ClampInd reports -1, while ClampedInd throws.
    EXPECT_EQ(ClampInd(Texts{}, 7), -1);
    EXPECT_THROW(ClampedInd(Texts{}, -1), OutOfRangeError);
    EXPECT_THAT(GetIndsList(-1), IsEmpty());
}

TEST(Iteration, WalksInTheStatedOrder) {
    // Both ends are included, and a start above the end makes the walk descend.
    EXPECT_THAT(Visited([](auto action) { FromTo({3, 1}, action); }), ElementsAre(3, 2, 1));
    EXPECT_THAT(Visited([](auto action) { FromTo({2, 2}, action); }), ElementsAre(2));
    EXPECT_THAT(Visited([](auto action) { ForEachDownTo(Numbers{1, 2}, action); }), ElementsAre(2, 1));

    Texts seen;
    // K stands at 0, 2 and 3, so each pair of equal keys is reported once with i < j; L has no
    // duplicate.
    ForeachDuplicate(std::string("KLKK"), std::identity(),
                     [&](int i, int j, char key) { seen.push_back(fmt::format("{}{}{}", key, i, j)); });
    ForEachWithInd(std::list{'a', 'b'},
                   [&](char item, int i) { seen.push_back(fmt::format("{}{}", item, i)); });
    EXPECT_THAT(seen, ElementsAre("K02", "K03", "K23", "a0", "b1"));
}

TEST(Iteration, SurvivesAnActionThatChangesTheList) {
    Numbers list{1, 2, 3};
    int sum = 0;
    // The element is read after the list has grown, which moves its storage.
    ForEach(list, [&](const int& n) {
        // The three numbers append 100 + 200 + 300 zeros, hence 603 elements. Zeros change neither
        // the length nor the sum if they are visited.
        AddRepetative(list, 0, n * 100);
        sum += n;
    });
    EXPECT_EQ(list.size(), 603u);
    EXPECT_EQ(sum, 6);
    // The list shrinks to two elements at index 2, so the walk must check the current size before
    // going on.
    ForEachWithInd(list, [&](const int&, int i) { list.resize(i < 2 ? list.size() : 2); });
    EXPECT_THAT(list, ElementsAre(1, 2));
    // Walking down is stricter: after the clear at index 1, index 0 no longer exists and the walk
    // throws.
    EXPECT_THROW(ForEachDownTo(list, [&](int) { list.clear(); }), OutOfRangeError);
}

TEST(Iteration, UnifyIsLazyAndCanBeWalkedAgain) {
    const Numbers counts{2, 0, 1};
    int calls = 0;
    auto unified = Unify(counts, [&](int count) { return ++calls, GetIndsList(count); });
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(ToList(unified), ElementsAre(0, 1, 0));
    EXPECT_THAT(ToList(unified), ElementsAre(0, 1, 0));
    // Nothing is cached: each of the two walks calls the function for all three counts, including
    // the 0 that yields no elements.
    EXPECT_EQ(calls, 6);
}

TEST(Converting, BuildsNewLists) {
    const Numbers list{0, 1, 2};
    EXPECT_THAT(ConvertAllWithInd(Numbers{5, 5}, std::plus()), ElementsAre(5, 6));
    // The pair's second member decides whether its first is kept: 0 and 4 stay, 2 is dropped. The
    // optional form below drops empty results instead.
    EXPECT_THAT(FilterConvert(list, [](int n) { return std::pair(n * 2, IsEven(n)); }), ElementsAre(0, 4));
    EXPECT_THAT(FilterConvert(list, [](int n) { return n == 1 ? std::optional(n) : std::nullopt; }),
                ElementsAre(1));
    EXPECT_EQ(ToList(std::tuple(0, 1, 2)), list);
    EXPECT_THAT(ToListFromItem(3), ElementsAre(3));
    EXPECT_EQ(Clone(std::list{0, 1, 2}), list);
}

TEST(Dictionaries, ComputeAValueOnlyOnce) {
    std::map<char, int> dict;
    int calls = 0;
    const auto next = [&] { return ++calls; };
    EXPECT_EQ(CachedGet('a', next, dict), 1);
    EXPECT_EQ(CachedGet('a', next, dict), 1);
    EXPECT_EQ(GetOrAddValue(dict, 'b', next), 2);
    // The callback inserts the key that CachedGet is about to add, which is an error; its own
    // entry for 'c' stays in the map.
    EXPECT_THROW(CachedGet(
                     'c', [&] { return dict['c'] = 1; }, dict),
                 ArgumentError);
    EXPECT_EQ(GetValueWithDefault(dict, 'z', 7), 7);
    // The value sought is a reference into the map and changes once 'a' is overwritten. 'c' also
    // holds 1 and must still be replaced.
    ReplaceValue(dict, dict['a'], 5);
    EXPECT_EQ(Clone(dict), (std::map<char, int>{{'a', 5}, {'b', 2}, {'c', 5}}));
}

TEST(Aggregates, HandleEmptyAndTiedSequences) {
    const std::identity same;
    // The fallback 9 is used for empty input alone and does not take part in the comparison.
    EXPECT_EQ(Max(Numbers{-2, -7}, same, 9), -2);
    EXPECT_EQ(Min(Numbers{2, 7}, same, 9), 2);
    EXPECT_EQ(Min(Numbers{}, same, 9), 9);
    EXPECT_EQ(Mean(Numbers{1, 2, 4}, same), 7.f / 3);
    EXPECT_THAT(Mean(Numbers{}, same), IsNan());
    // The keys are 3, 5 and 5; the first of the tied items wins.
    EXPECT_EQ(MaxItem(Numbers{31, 52, 53}, [](int n) { return n / 10; }), 52);
    EXPECT_EQ(MinItem(Numbers{52, 31, 33}, [](int n) { return n / 10; }), 31);
    // A NaN key never wins, so the default item is returned.
    EXPECT_EQ(MaxItem(Numbers{1}, [](int) { return NAN; }), 0);
    EXPECT_EQ(Multiply(std::array{2.f, 4.f}), 8);
}

TEST(PrintCollection, JoinsFiltersAndLimits) {
    const Numbers list{1, 2, 3};
    const auto oddText = [](int n) { return IsEven(n) ? std::nullopt : std::optional<std::string>("odd"); };
    const auto nested = [](int n) { return PrintCollection(GetIndsList(n), ""); };
    EXPECT_EQ(PrintCollection(list), "1, 2, 3");
    EXPECT_EQ(PrintCollection(Numbers{}), "NoItems");
    EXPECT_EQ(PrintCollection(list, "-", "", 2), "1-2");
    // A limit of 0 still prints the first item, whereas -1 means no limit.
    EXPECT_EQ(PrintCollection(list, "-", "", 0), "1");
    EXPECT_EQ(PrintCollection(list, "-", "", -1, nullptr, IsEven), "2");
    // A missing text prints as nothing but keeps its separators, unlike a filtered item.
    EXPECT_EQ(PrintCollection(list, "-", "", -1, oddText), "odd--odd");
    // The converter calls PrintCollection itself, so the inner calls must not disturb the text
    // being built.
    EXPECT_EQ(PrintCollection(list, "-", "", -1, nested), "0-01-012");
}

} // namespace
} // namespace OrvantaTools::Utils
