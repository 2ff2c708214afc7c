#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"
#include "gameplay/combat/inventory/rarity.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "shell/localisation/localization_key.h"

#include <vector>

namespace dravelund {
namespace engine {
class Sprite;
}

class HeroData;
class IStorageService;
class StatUpgradeLevelsProvider;

// One soul stat: what each of its levels is worth. The level that the player has reached is in the save, which is
// handed to the stat as the save is opened (the simulation reaches no process-wide save).
class StatUpgradeData : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string Name() const { return _nameKey.GetString(); }
    std::string Description() const { return _descriptionKey.GetString(); }

    // The save whose levels it reads and sets. Each throws without one.
    void SetStorage(IStorageService& storageService) { _storageService = &storageService; }
    // Unless another save has been handed since.
    void ForgetStorage(const IStorageService& closed) {
        if (_storageService == &closed) _storageService = nullptr;
    }

    // 0 until it has been upgraded.
    int GetCurrentLevel() const;
    // Into the save's record, and asks for it to be saved. Throws outside 1 to MaxLevel.
    void SetCurrentLevel(int value) const;
    // The whole change to the stat. A saved level beyond the table is first brought back to its end, and saved.
    float CurrentLevelValue() const;

    StatEnum Type() const { return _type; }
    dravelund::StackingMethod StackingMethod() const { return _stackingMethod; }
    RarityEnum Rarity() const { return _rarity; }
    const AssetRef<Sprite>& Icon() const { return _graphics; }
    int MaxLevel() const { return _maxLevel; }

private:
    StatEnum _type = StatEnum::Cooldown;
    int _maxLevel = 1;
    dravelund::StackingMethod _stackingMethod = dravelund::StackingMethod::Additive;
    std::vector<float> _upgradeLevels; // One for each level, the first level's first.
    LocalizationKey _nameKey;
    LocalizationKey _descriptionKey;
    RarityEnum _rarity = RarityEnum::Common;
    AssetRef<Sprite> _graphics;
    IStorageService* _storageService = nullptr;

    StatUpgradeLevelsProvider& Levels() const;
};

template <IStatComponent Stat>
GenericStatModifier<Stat>::GenericStatModifier(const StatUpgradeData& upgrade)
    : BaseStatModifier(upgrade.CurrentLevelValue(), upgrade.StackingMethod()) {}

// The soul stats that a run applies.
class StatUpgradesPack : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<AssetRef<StatUpgradeData>>& StatUpgrades() const { return _statUpgrades; }
    // Hands the save to each of its stats, and takes it back as it closes.
    void SetStorage(IStorageService& storageService) const;
    void ForgetStorage(const IStorageService& closed) const;

private:
    std::vector<AssetRef<StatUpgradeData>> _statUpgrades;
};

// How many soul upgrades can be bought for each hero.
class StatUpgradeCharactersData : public Asset {
public:
    void Describe(Fields& fields) override;

    // By the hero's id. -1 for one that is not listed.
    int GetMaxLevel(const HeroData& hero) const;

private:
    SerializedDictionary<AssetRef<HeroData>, int> _maxLevelbyCharacter;
};

} // namespace dravelund
