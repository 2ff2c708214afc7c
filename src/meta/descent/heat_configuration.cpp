/*
 * Sums, changes and applies the levels of the heat conditions in one world. The increase and
 * decrease methods edit a level through the pointer that LevelOf returns, and Apply turns the
 * levels into modifiers and extra gold on the scenario.
 */
#include "meta/descent/heat_configuration.h"

#include "core/ecs/world_provider.h"
#include "engine/base/log.h"
#include "shell/storage/clamped_sum.h"

namespace dravelund {

// Reached at 34 levels when each is worth 15: 33 give 495, and 34 would give 510.
constexpr float MostGoldChange = 500;

int HeatConfiguration::HeatLevel() const {
    int sum = 0;
    for (const auto& [condition, level] : _conditions)
        sum = ClampedSum(sum, level);
    return sum;
}

int HeatConfiguration::TotalLevels() const {
    int sum = 0;
    for (const auto& [condition, level] : _conditions)
        sum += condition->MaxLevel();
    return sum;
}

float HeatConfiguration::GetGoldChange() const {
    return Clamp(_goldChangePerLevel * HeatLevel(), 0, MostGoldChange);
}

void HeatConfiguration::IncreaseCondition(HeatCondition& condition) {
    int* level = LevelOf(condition);
    if (!level) return;
    if (*level >= condition.MaxLevel())
        return Log::Error("Cannot increase condition {0}. Max level of {1} is reached.", condition.Name(),
                          condition.MaxLevel());
    ++*level;
}

void HeatConfiguration::DecreaseCondition(HeatCondition& condition) {
    int* level = LevelOf(condition);
    if (!level) return;
    if (*level <= 0) return Log::Error("Cannot decrease condition {0}. Min level of 0 is reached.", condition.Name());
    --*level;
}

void HeatConfiguration::Apply() const {
    // Level 0 must be skipped, since GetModifier would raise it to 1 and apply the first modifier.
    for (const auto& [condition, level] : _conditions)
        if (level > 0) condition->GetModifier(level).ApplyModifier();
    // Gold depends on the sum of the levels, so it is added once, after the loop. A second Apply
    // on the same scenario would add everything again.
    WorldProvider::Scenario().Get<ScenarioModifiersComponent>().ExtraGoldGain += GetGoldChange();
}

// Points into the map, so callers change the level in place. A missing condition is logged here,
// so on null they just return.
int* HeatConfiguration::LevelOf(HeatCondition& condition) {
    int* level = _conditions.Find(condition);
    if (!level) Log::Error("Condition {0} is missing from _conditions map", condition.Name());
    return level;
}

} // namespace dravelund
