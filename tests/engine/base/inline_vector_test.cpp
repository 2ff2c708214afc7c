#include "engine/base/inline_vector.h"

namespace dravelund::engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A backward walk that erases as it goes, as the forces are applied: inline, at the brim, and on the heap.
TEST(InlineVector, ErasingWhileWalkingBackKeepsTheRestInOrder) {
    for (const int count : {2, 3, 7}) {
        InlineVector<int, 3> values;
        for (int value = 0; value < count; ++value)
            values.push_back(value);
        for (int* value = values.end(); value != values.begin();)
            if (*--value % 2 == 0) value = values.erase(value);

        std::vector<int> odd;
        for (int value = 1; value < count; value += 2)
            odd.push_back(value);
        EXPECT_THAT(values, ElementsAreArray(odd)) << count;
    }
}

TEST(InlineVector, ACopyAndAClearedListAreTheirOwn) {
    InlineVector<int, 2> values{1, 2, 3};
    const InlineVector<int, 2> copy = values;
    values.clear();
    EXPECT_TRUE(values.empty());
    values.push_back(4);
    values[0] = 5;
    EXPECT_THAT(values, ElementsAre(5));
    EXPECT_THAT(copy, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace dravelund::engine
