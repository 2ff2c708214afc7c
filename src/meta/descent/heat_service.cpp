/*
 * Converts heat configurations to and from the saved map of ids to levels, and works out the
 * rating shown to the player. The save knows conditions by id alone, so GetHeatConfiguration
 * resolves each through the registry. GetBetterThanRating sets the saved high score against the
 * total levels of the world's configuration.
 */
#include "meta/descent/heat_service.h"

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/descend_mode_storage_provider.h"

#include <cmath>

namespace dravelund {

constexpr float GoldChangePerLevel = 15;
constexpr float BestRating = 0.98f;

void HeatService::SetHeatConfiguration(int worldIdx, const HeatConfiguration& configuration) {
    DescendModeStorageProvider::HeatLevels levels;
    for (const auto& [condition, level] : configuration.Conditions())
        levels[condition->ConditionId()] = level;
    _storage.DescendModeStorageProvider().SetHeatToLevelMap(worldIdx, std::move(levels));
}

HeatConfiguration HeatService::GetHeatConfiguration(int worldIdx) const {
    HeatConfiguration::Levels levels;
    for (const auto& [id, level] : _storage.DescendModeStorageProvider().GetHeatToLevelMap(worldIdx)) {
        // A saved id that the registry lacks is logged and dropped, and the other levels still
        // load.
        if (const auto condition = _registry.TryGetCondition(id))
            levels[condition] = level;
        else
            Log::Error("Could not find condition with id {0}", id);
    }
    // Conditions absent from the save enter at level 0, so that they can be increased later. The
    // Contains test keeps the saved levels.
    for (const auto condition : _registry.Conditions())
        if (!levels.Contains(condition)) levels.Add(condition, 0);
    return {std::move(levels), GoldChangePerLevel};
}

namespace {

// From 0 up to, but never, 1.
double UnitDouble(RandomGenerator& random) {
    return static_cast<double>(random.Bits() >> 11) * 0x1p-53;
}

} // namespace

float HeatService::GetBetterThanRating(int worldIdx) const {
    // The seed fixes both draws for a world until the UTC day changes. The order of the draws
    // matters too: swapping them would change the ratings.
    RandomGenerator today(worldIdx + DateTime::UtcNow().Day());
    const double noise = UnitDouble(today) * 0.02 - 0.01;
    const double spread = UnitDouble(today) * (worldIdx * 0.07);
    const float left = 1 - static_cast<float>(GetHeatHighScore(worldIdx)) /
                               static_cast<float>(GetHeatConfiguration(worldIdx).TotalLevels());
    // The cube makes the first levels count most: a score of 10 out of 20 leaves 0.5, and 1 -
    // 0.125 gives 0.875.
    const auto base = static_cast<float>(1 - std::pow(static_cast<double>(left), 3));
    // With no levels and no score, 0/0 makes the sum NaN, and fmin then returns BestRating. The
    // lower bound catches negative noise at score 0.
    return std::max(std::fmin(static_cast<float>(noise + spread + base), BestRating), 0.f);
}

void HeatService::TrySetHeatHighScore(int worldIdx, int value) {
    _storage.DescendModeStorageProvider().TrySetHeatHighScore(worldIdx, value);
}
int HeatService::GetHeatHighScore(int worldIdx) const {
    return _storage.DescendModeStorageProvider().GetHeatHighScore(worldIdx);
}

} // namespace dravelund
