#pragma once

#include "engine/base/event.h"
#include "shell/storage/records/feature_records.h"
#include "shell/storage/records/soul_stats.h"

namespace dravelund {

// The levels of the soul stats, which all heroes share, and how many upgrades were bought for each hero.
class StatUpgradeLevelsProvider {
public:
    explicit StatUpgradeLevelsProvider(StatUpgradeLevels& levels) : _levels(levels) {}

    int MaxHealthLevel() const { return _levels.MaxHealthLevel; }
    int CooldownLevel() const { return _levels.CooldownLevel; }
    int CriticalChanceLevel() const { return _levels.CriticalChanceLevel; }
    int ExperienceGainLevel() const { return _levels.ExperienceGainLevel; }
    int ForceLevel() const { return _levels.ForceLevel; }
    int PickUpRangeLevel() const { return _levels.PickUpRangeLevel; }
    int ProjectileCountLevel() const { return _levels.ProjectileCountLevel; }
    int RegenerationLevel() const { return _levels.RegenerationLevel; }
    int MovementSpeedLevel() const { return _levels.MovementSpeedLevel; }
    int VampirismLevel() const { return _levels.VampirismLevel; }
    int CoinGainLevel() const { return _levels.CoinGainLevel; }
    int AdditionalAbilitiesLevel() const { return _levels.AdditionalAbilitiesLevel; }

    // Both throw for an unknown stat, and the setter for a level below 1. Setting saves nothing by itself.
    int GetValueByEnum(StatEnum type) const;
    void SetValueByEnum(StatEnum type, int value);

    // The soul level: the upgrades bought, over all heroes.
    int UpgradesCount() const;
    int GetUpgradeNumByCharacter(const std::string& heroId) const;
    void IncreaseUpgradeNumByCharacter(const std::string& heroId);

    int OldUpgradesCount() const { return _levels.UpgradeNum; }
    bool CompensationReceived() const { return _levels.CompensationReceived; }
    void SetCompensationReceived(bool value) { _levels.CompensationReceived = value; }

    // Raised whenever a level has been set.
    Event<> IncreasedUpgradesCountEvent;

private:
    int* FindLevel(StatEnum type) const;

    StatUpgradeLevels& _levels;
};

} // namespace dravelund
