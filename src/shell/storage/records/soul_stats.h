#pragma once

namespace dravelund {

// The stats that permanent upgrades raise. Saves hold these numbers.
enum class StatEnum {
    Cooldown,
    CriticalHitChance,
    ExperienceGain,
    Force,
    MaxHealth,
    PickUpRange,
    ProjectileCount,
    RegenerationModifier,
    SpeedModifier,
    VampirismModifier,
    CoinGain,
    AdditionalAbilities
};

} // namespace dravelund
