#include "gameplay/combat/stats/stat_upgrade_data.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "gameplay/actors/hero_data.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"

namespace dravelund {

void StatUpgradeData::Describe(Fields& fields) {
    fields("stat", _type);
    fields("maxLevel", _maxLevel).Between(1, 100);
    fields("stackingMethod", _stackingMethod);
    fields("upgradeLevels", _upgradeLevels);
    fields("nameKey", _nameKey).Required();
    fields("descriptionKey", _descriptionKey).Required();
    fields("rarity", _rarity);
    fields("graphics", _graphics).Required();
    fields.Check([this] { return std::ssize(_upgradeLevels) == _maxLevel; }, "needs one value for each level");
}

int StatUpgradeData::GetCurrentLevel(const StatUpgradeLevelsProvider& levels) const {
    return levels.GetValueByEnum(_type);
}

void StatUpgradeData::SetCurrentLevel(StatUpgradeLevelsProvider& levels, int value) const {
    if (value < 1 || value > _maxLevel) throw Error("value is out of range: {0} has no level {1}", _type, value);
    levels.SetValueByEnum(_type, value);
    levels.SaveAll();
}

float StatUpgradeData::CurrentLevelValue(StatUpgradeLevelsProvider& levels) const {
    const int lastLevel = static_cast<int>(_upgradeLevels.size());
    if (GetCurrentLevel(levels) > lastLevel) SetCurrentLevel(levels, lastLevel);
    const int level = GetCurrentLevel(levels);
    return level < 1 ? 0 : _upgradeLevels.at(level - 1);
}

void StatUpgradesPack::Describe(Fields& fields) {
    fields("statUpgrades", _statUpgrades).NotEmpty();
}

void StatUpgradeCharactersData::Describe(Fields& fields) {
    fields("maxLevelByCharacter", _maxLevelbyCharacter);
}

int StatUpgradeCharactersData::GetMaxLevel(const HeroData& hero) const {
    for (const auto& [listed, maxLevel] : _maxLevelbyCharacter)
        if (listed->CharacterId() == hero.CharacterId()) return maxLevel;
    return -1;
}

} // namespace dravelund
