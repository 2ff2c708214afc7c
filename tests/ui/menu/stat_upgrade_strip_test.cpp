#include "engine/base/random.h"
#include "ui/menu/upgrade/stat_upgrade_widgets.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dravelund {
namespace {

// The strip's highlight runs over the stats that can still rise, with up to five let in again, and stops on the one
// that rose, even when that one has just reached its maximum and is no candidate any more.
TEST(StatUpgradeStrip, TheHighlightVisitsEveryCandidateAndStopsOnTheStatThatRose) {
    struct Case {
        std::vector<int> candidates;
        int target;
    };
    for (const auto& [candidates, target] :
         {Case{{0, 1, 2, 3, 4, 5}, 3}, Case{{0, 2, 4}, 5}, Case{{}, 1}, Case{{7}, 7}})
        for (int draw = 0; draw < 50; ++draw) {
            const std::vector<int> sequence = HighlightSequence(candidates, target, 5);
            ASSERT_FALSE(sequence.empty());
            EXPECT_EQ(sequence.back(), target);
            const size_t pool = candidates.size() + (std::ranges::count(candidates, target) ? 0 : 1);
            EXPECT_GE(sequence.size(), pool);
            EXPECT_LE(sequence.size(), pool + 5 + 1);
            for (const int candidate : candidates)
                EXPECT_TRUE(std::ranges::count(sequence, candidate)) << candidate << " was skipped";
        }
}

} // namespace
} // namespace dravelund
