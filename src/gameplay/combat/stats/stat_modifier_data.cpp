#include "gameplay/combat/stats/stat_modifier_data.h"

namespace dravelund {

void RegisterStatModifierTypes() {
    Types::Add<CooldownModifierData, MaxHealthModifierData, SpeedModifierData, ForceModifierData,
               FireDamageModifierData, BloodDamageModifierData, MagicDamageModifierData, ColdDamageModifierData,
               CriticalHitChanceModifierData, ExperienceGainModifierData, PickUpRangeModifierData,
               ProjectileCountModifierData, RegenerationModifierData, VampirismModifierData>();
}

} // namespace dravelund
