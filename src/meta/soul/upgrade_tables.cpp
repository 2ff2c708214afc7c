/*
 * Works out what a soul upgrade costs and which stat it raises. Both go by the number of upgrades
 * that came before; the drop also reads the stats' current levels, so its answer changes as they
 * rise.
 */
#include "meta/soul/upgrade_tables.h"

#include "core/utils/mass_item.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"

namespace dravelund {
namespace {

constexpr int UnlistedCost = 1000;
constexpr int PreviewLength = 200;

// Also true of a level above the maximum.
bool IsMaxed(const StatUpgradeData& stat) {
    return stat.GetCurrentLevel() >= stat.MaxLevel();
}

} // namespace

void CostConfiguration::Describe(Fields& fields) {
    fields("defaultCost", DefaultCost).AtLeast(0);
    fields("additionalCostPerUpgradeLevel", AdditionalCostPerUpgradeLevel).AtLeast(0);
}

void CostLevelThreshold::Describe(Fields& fields) {
    fields("startLevel", StartLevel);
    fields("costConfiguration", CostConfiguration);
}

void StatUpgradeCostData::Describe(Fields& fields) {
    fields("costs", _costs);
    fields("preview", _preview);
}

void StatUpgradeCostData::UpdatePreview() {
    // Cleared first, so that a second run replaces the list, which ends with level 199.
    _preview.clear();
    for (int upgradeLevel = 0; upgradeLevel < PreviewLength; ++upgradeLevel)
        _preview.push_back(Format("{0}: {1}", upgradeLevel, GetUpgradeCost(upgradeLevel)));
}

// A line holds from its StartLevel up to the next line's, so the lines must stand in ascending
// order; the last has no end. If the line from 0 costs 100 plus 10 a level and the line from 5
// costs 200 plus 20, level 4 gives 140, level 5 gives 200 and level 7 gives 240.
int StatUpgradeCostData::GetUpgradeCost(int upgradeLevel) const {
    for (auto line = _costs.begin(); line != _costs.end(); ++line)
        if (line->StartLevel <= upgradeLevel && (line + 1 == _costs.end() || line[1].StartLevel > upgradeLevel))
            return ToInt(line->CostConfiguration.DefaultCost + line->CostConfiguration.AdditionalCostPerUpgradeLevel *
                                                                   (1.0 * upgradeLevel - line->StartLevel));
    // Reached when there are no lines, or for a level below the first StartLevel.
    return UnlistedCost;
}

void UpgradeDropData::StatUpgradeItem::Describe(Fields& fields) {
    fields("chance", Chance).AtLeast(0);
    fields("statUpgradeData", StatUpgradeData).Required();
}

void UpgradeDropData::Describe(Fields& fields) {
    fields("statUpgrades", _statUpgrades).NotEmpty();
    fields("scriptedSequence", _scriptedSequence).Required();
}

// A script of three serves numbers 0 to 2. A scripted stat that is maxed gives way to the weighted
// draw, not to the next in the script.
StatUpgradeData& UpgradeDropData::GetUpgradeData(int upgradeNum) const {
    if (upgradeNum >= 0 && upgradeNum < std::ssize(_scriptedSequence) && !IsMaxed(*_scriptedSequence[upgradeNum]))
        return *_scriptedSequence[upgradeNum];
    std::vector<MassItem<AssetRef<StatUpgradeData>>> candidates;
    for (const auto& [chance, stat] : _statUpgrades)
        if (chance > 0 && !IsMaxed(*stat)) candidates.push_back({stat, chance});
    // With no candidate left, one is sampled from the whole list, whatever its chance, so the list
    // must not be empty.
    return *(candidates.empty() ? SampleOne(_statUpgrades).StatUpgradeData : GetRandom(candidates));
}

bool UpgradeDropData::HasUpgrade() const {
    return std::ranges::any_of(_statUpgrades, [](const auto& item) { return !IsMaxed(*item.StatUpgradeData); });
}

} // namespace dravelund
