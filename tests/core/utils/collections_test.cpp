/*
 * Checks sampling, shuffling, weighted picks, heap sort, ordered dictionaries and small searches.
 * The random tests either repeat a draw until each possible outcome should have turned up, or
 * compare the shared generator with a copy taken earlier to see whether a call has drawn from it.
 * Walk turns a range of draws into a vector, and for the lazy samples that is the moment the picks
 * are made.
 */
#include "core/utils/collections.h"
#include "core/utils/heap_sort.h"
#include "core/utils/mass_item.h"
#include "core/utils/sampling.h"
#include "core/utils/serialized_dictionary.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Collections = AppTest;

std::vector<int> Walk(auto&& draws) {
    std::vector<int> drawn;
    for (int element : draws)
        drawn.push_back(element);
    return drawn;
}

TEST_F(Collections, UniqueSamplesKeepTheOrderAndReachEveryPair) {
    const std::vector list{1, 2, 3, 4, 5};
    // Asking for 10 out of 5 elements gives the 5 there are, in list order.
    EXPECT_EQ(Walk(SampleUnique(list, 10)), list);
    std::set<std::vector<int>> pairs;
    for (int i = 0; i < 200; ++i)
        pairs.insert(Walk(SampleUnique(list, 2)));
    // Five elements make 5 * 4 / 2 = 10 pairs as long as the list order is kept. A pair that came
    // out reversed would count as an eleventh.
    EXPECT_EQ(pairs.size(), 10u);
    // Sample may pick an element again, so a single 7 fills both picks.
    EXPECT_THAT(Walk(Sample(std::array{7}, 2)), ElementsAre(7, 7));
    EXPECT_EQ(ErrorOf([] { SampleOne(std::vector<int>()); }), "Collection is empty");
}

// Each pick is drawn as the walk reaches it, so the draws take their turn among the game's others, and a bad list
// fails only when it is walked.
TEST_F(Collections, SamplesAreDrawnOnlyAsTheyAreWalked) {
    const std::vector list{1, 2, 3, 4, 5};
    // A copy, not a reference: its next bits match those of the shared generator only if nothing
    // was drawn in between.
    RandomGenerator before = Random::Generator();
    auto unique = SampleUnique(list, 2);
    auto repeated = Sample(list, 3);
    auto empty = Sample(std::vector<int>(), 3);
    EXPECT_EQ(Random::Generator().Bits(), before.Bits());

    EXPECT_EQ(ErrorOf([&] { Walk(empty); }), "Collection is empty");
    // SampleUnique fails on an empty list even when no picks are wanted. No picks from a filled
    // list, as with Sample below, are simply an empty result.
    EXPECT_EQ(ErrorOf([] { Walk(SampleUnique(std::vector<int>(), 0)); }), "Collection is empty");
    EXPECT_EQ(Walk(unique).size(), 2u);
    EXPECT_EQ(Walk(repeated).size(), 3u);
    EXPECT_TRUE(Walk(Sample(list, 0)).empty());
}

TEST_F(Collections, ShuffleReachesEveryOrderAndLeavesTheGamesDrawsAlone) {
    RandomGenerator before = Random::Generator();
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        Shuffle(list);
        orders.insert(list);
    }
    // Three elements have 3 * 2 * 1 = 6 orders.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(Random::Value(), before.Value());
}

TEST_F(Collections, WeightedDrawsFollowTheMasses) {
    // An item written without a mass weighs 1. The masses 1, 0, 3 and 0 add up to 4, so 'a' should
    // get a quarter of the 4000 draws and 'b' and 'd' none.
    const std::vector<MassItem<char>> items{{'a'}, {'b', 0}, {'c', 3}, {'d', 0}};
    std::map<char, int> counts;
    for (int i = 0; i < 4000; ++i)
        ++counts[GetRandom(items)];
    EXPECT_NEAR(counts['a'], 1000, 100);
    EXPECT_EQ(counts['a'] + counts['c'], 4000);

    // A draw that falls on the boundary belongs to the item that ends there: 'a' reaches up to 1
    // and 'c' from there to 4.
    EXPECT_EQ(ItemAtMass(items, 1), 'a');
    // The fallback is the last item that has a mass, so 'c' and not the weightless 'd' behind it.
    EXPECT_EQ(ItemAtMass(items, 4.0001f), 'c') << "a draw that rounding put past the sum";
    EXPECT_EQ(ErrorOf([] { GetRandom(std::vector<MassItem<int>>()); }), "Item not found");
    // The masses add up to -1 and to -0.5. The second list does hold an item with a positive mass,
    // yet a draw of 0 finds nothing there either.
    for (const std::vector<MassItem<int>>& negative :
         {std::vector<MassItem<int>>{{1, -1}, {2, 0}}, {{1, -1}, {2, 0.5f}}})
        EXPECT_EQ(ErrorOf([&] { ItemAtMass(negative, 0); }), "Item not found")
            << "a draw past a sum that negative masses lowered";
}

TEST_F(Collections, HeapSortSortsListsOfEverySize) {
    // The list grows by one number a round, from empty to 19 elements. With so few different
    // values the longer lists must hold duplicates.
    for (std::vector<int> list; list.size() < 20; list.push_back(Random::Range(0, 9))) {
        std::vector<int> sorted = list, expected = list;
        HeapSort::Sort(sorted);
        std::ranges::sort(expected);
        EXPECT_EQ(sorted, expected);
    }
}

TEST_F(Collections, AKeyWrittenTwiceKeepsItsLastValueInItsFirstPlace) {
    const auto map = FromJson<SerializedDictionaryBase<int, int>>(R"({"1": 10, "2": 20, "1": 30})");
    EXPECT_THAT(map, ElementsAre(Pair(1, 30), Pair(2, 20)));
}

TEST_F(Collections, MergingStopsAtADuplicateKey) {
    auto map = FromJson<SerializedDictionary<int, int>>(R"({"5": 50, "1": 10})");
    // The pairs go in one by one: 2 is added, 5 is already there and throws, and 3 is never
    // reached. What was added before the failure stays, and 5 keeps its old value.
    EXPECT_THROW(map.Add({{2, 20}, {5, 0}, {3, 30}}), Error);
    EXPECT_THAT(map, ElementsAre(Pair(5, 50), Pair(1, 10), Pair(2, 20)));
}

TEST_F(Collections, Searches) {
    enum class Side { None = -1, Left, Right };
    const std::vector list{1, 4, 6, 7};
    EXPECT_EQ(TryFirst(list, [](int n) { return n % 2 == 0; }), 4);
    EXPECT_FALSE(TryFirst(list, [](int n) { return n > 7; }));
    // The remainders are 1, 1, 0 and 1. The result lists 0 first, although 1 is met earlier.
    EXPECT_THAT(GetUniqueValues(list, [](int n) { return n % 3; }), ElementsAre(0, 1));
    // The negative value comes last, although it is declared first.
    EXPECT_THAT(GetEnumValues<Side>(), ElementsAre(Side::Left, Side::Right, Side::None));
}

} // namespace
} // namespace dravelund
