/*
 * Loads the soul stats and the upgrade limits of the heroes, and reads and writes reached levels
 * through the save. A stat only borrows the storage service, so SetStorage has to come before any
 * use of a level, and ForgetStorage when that save closes. CurrentLevelValue turns the level into
 * the amount from which a GenericStatModifier is built.
 */
#include "gameplay/combat/stats/stat_upgrade_data.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "gameplay/actors/hero_data.h"
#include "shell/storage/i_storage_service.h"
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
    // CurrentLevelValue relies on this: it takes the table's size for the last level and hands it
    // to SetCurrentLevel, which checks against _maxLevel.
    fields.Check([this] { return std::ssize(_upgradeLevels) == _maxLevel; }, "needs one value for each level");
}

StatUpgradeLevelsProvider& StatUpgradeData::Levels() const {
    if (!_storageService) throw Error("{0} has no save to read its level from", _type);
    return _storageService->StatUpgradeLevels();
}

int StatUpgradeData::GetCurrentLevel() const {
    return Levels().GetValueByEnum(_type);
}

void StatUpgradeData::SetCurrentLevel(int value) const {
    // Level 0 can be read but not set, so an upgrade cannot be undone through here.
    if (value < 1 || value > _maxLevel) throw Error("value is out of range: {0} has no level {1}", _type, value);
    Levels().SetValueByEnum(_type, value);
    // Levels() has already thrown if there is no storage, so the pointer needs no test of its own.
    _storageService->SaveAll();
}

float StatUpgradeData::CurrentLevelValue() const {
    const int lastLevel = static_cast<int>(_upgradeLevels.size());
    // A read can therefore write the save: with five values and a saved level of 7, level 5 is
    // stored.
    if (GetCurrentLevel() > lastLevel) SetCurrentLevel(lastLevel);
    // Read again, because the line above may have changed it.
    const int level = GetCurrentLevel();
    // Levels count from 1 and the table from 0, so level 3 reads index 2. Level 0 is worth 0,
    // which changes nothing under either stacking method.
    return level < 1 ? 0 : _upgradeLevels.at(level - 1);
}

void StatUpgradesPack::Describe(Fields& fields) {
    fields("statUpgrades", _statUpgrades).NotEmpty();
}

void StatUpgradesPack::SetStorage(IStorageService& storageService) const {
    for (const AssetRef<StatUpgradeData>& stat : _statUpgrades)
        stat->SetStorage(storageService);
}

void StatUpgradesPack::ForgetStorage(const IStorageService& closed) const {
    for (const AssetRef<StatUpgradeData>& stat : _statUpgrades)
        stat->ForgetStorage(closed);
}

void StatUpgradeCharactersData::Describe(Fields& fields) {
    fields("maxLevelByCharacter", _maxLevelbyCharacter);
}

int StatUpgradeCharactersData::GetMaxLevel(const HeroData& hero) const {
    // Compares ids and not references, so another asset with the same id finds the same limit.
    for (const auto& [listed, maxLevel] : _maxLevelbyCharacter)
        if (listed->CharacterId() == hero.CharacterId()) return maxLevel;
    return -1;
}

} // namespace dravelund
