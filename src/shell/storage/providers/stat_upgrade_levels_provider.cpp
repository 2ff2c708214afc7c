/*
 * Reads and sets the shared stat levels by enum value, and counts upgrades for each hero. The
 * getter and the setter both rely on FindLevel, so a stat has to have a case there to be usable.
 * Levels and counters are independent: setting a level moves no counter, and a caller that wants
 * both changed must make both calls.
 */
#include "shell/storage/providers/stat_upgrade_levels_provider.h"

#include "engine/base/error.h"
#include "shell/storage/clamped_sum.h"

namespace dravelund {

int StatUpgradeLevelsProvider::GetValueByEnum(StatEnum type) const {
    const int* level = FindLevel(type);
    if (!level) throw Error("Stat of type: {0} is not supported.", type);
    return *level;
}

void StatUpgradeLevelsProvider::SetValueByEnum(StatEnum type, int value) {
    // Tested before anything is written, so a refused value leaves the level alone and raises no
    // event. 0 is refused, 1 is accepted.
    if (value < 1) throw Error("NewLevel must be greater than zero.");
    int* level = FindLevel(type);
    if (!level) throw Error("type is out of range: {0}", type);
    *level = value;
    // Raised after the write, so that listeners read the new level, and raised even if the level
    // was the same before.
    IncreasedUpgradesCountEvent.Raise();
}

int StatUpgradeLevelsProvider::UpgradesCount() const {
    int total = 0;
    // Two heroes with 3 and 2 upgrades give 5. The older UpgradeNum field is not part of the sum.
    for (const auto& [heroId, count] : _levels.UpgradeNumByCharacter)
        total = ClampedSum(total, count);
    return total;
}

int StatUpgradeLevelsProvider::GetUpgradeNumByCharacter(const std::string& heroId) const {
    const int* count = _levels.UpgradeNumByCharacter.Find(heroId);
    return count ? *count : 0;
}

void StatUpgradeLevelsProvider::IncreaseUpgradeNumByCharacter(const std::string& heroId) {
    int& count = _levels.UpgradeNumByCharacter[heroId];
    count = ClampedSum(count, 1);
}

// The pointer leads into the saved record, which is how SetValueByEnum writes through it.
int* StatUpgradeLevelsProvider::FindLevel(StatEnum type) const {
    switch (type) {
    case StatEnum::Cooldown: return &_levels.CooldownLevel;
    case StatEnum::CriticalHitChance: return &_levels.CriticalChanceLevel;
    case StatEnum::ExperienceGain: return &_levels.ExperienceGainLevel;
    case StatEnum::Force: return &_levels.ForceLevel;
    case StatEnum::MaxHealth: return &_levels.MaxHealthLevel;
    case StatEnum::PickUpRange: return &_levels.PickUpRangeLevel;
    case StatEnum::ProjectileCount: return &_levels.ProjectileCountLevel;
    case StatEnum::RegenerationModifier: return &_levels.RegenerationLevel;
    case StatEnum::SpeedModifier: return &_levels.MovementSpeedLevel;
    case StatEnum::VampirismModifier: return &_levels.VampirismLevel;
    case StatEnum::CoinGain: return &_levels.CoinGainLevel;
    case StatEnum::AdditionalAbilities: return &_levels.AdditionalAbilitiesLevel;
    }
    // Reached by a value without a case above; both callers turn the null into an error.
    return nullptr;
}

} // namespace dravelund
