/*
 * Loads the stockpile's gain and capacity tracks, checks that they rise, and looks up their
 * levels. Both lookups go through LevelOf, which relies on the tracks not being empty.
 */
#include "meta/stockpile/reward_stockpile_configuration.h"

#include "commerce/shop/product_data.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

#include <algorithm>
#include <functional>

namespace dravelund {
namespace {

const UpgradeValue& LevelOf(const std::vector<UpgradeValue>& track, int level, LocatedText complaint) {
    // Level 1 is index 0. In a track of three, level 3 reads index 2, while 0 and 4 are logged and
    // read index 0.
    if (level >= 1 && level <= std::ssize(track)) return track[level - 1];
    Log::Error(complaint);
    return track.at(0);
}

// Each level must give more than the one before it, starting from `least`.
bool RisesFrom(const std::vector<UpgradeValue>& track, int least) {
    // An empty track passes here because NotEmpty deals with it. The search looks for a neighbour
    // that does not rise: 5, 8, 12 passes, but 5, 8, 8 fails at the second 8.
    return track.empty() ||
           (track.front().Value >= least &&
            std::ranges::adjacent_find(track, std::greater_equal{}, &UpgradeValue::Value) == track.end());
}

} // namespace

void UpgradeValue::Describe(Fields& fields) {
    fields("value", Value);
    fields("item", Item).Required();
}

void RewardStockpileConfiguration::Describe(Fields& fields) {
    // The stockpile service divides elapsed time by this interval, so it must not be 0.
    fields("gainIntervalInSeconds", _gainIntervalInSeconds).AtLeast(1);
    fields("stockpileGainLevels", _stockpileGainLevels).NotEmpty();
    fields("stockpileCapacityLevels", _stockpileCapacityLevels).NotEmpty();
    fields.Check([this] { return RisesFrom(_stockpileGainLevels, 0); }, "the gains must rise from 0 or more");
    fields.Check([this] { return RisesFrom(_stockpileCapacityLevels, 1); }, "the capacities must rise from 1 or more");
}

const UpgradeValue& RewardStockpileConfiguration::Gain(int level) const {
    return LevelOf(_stockpileGainLevels, level, "Out of range exception on stockpile speed level idx");
}

const UpgradeValue& RewardStockpileConfiguration::Capacity(int level) const {
    return LevelOf(_stockpileCapacityLevels, level, "Out of range exception on stockpile capacity level idx");
}

} // namespace dravelund
