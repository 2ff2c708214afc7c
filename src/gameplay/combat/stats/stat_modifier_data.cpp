/*
 * Registers the asset classes of this part of the game, so that content can name them as its type.
 */
#include "gameplay/combat/stats/stat_modifier_data.h"

#include "gameplay/combat/inventory/rarity_localization_table.h"
#include "gameplay/combat/stats/stat_localization_table.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"

namespace dravelund {

void RegisterStatModifierTypes() {
    // A new modifier class has to be added here as well as declared. BaseStatModifierData is left
    // out because it is abstract.
    Types::Add<CooldownModifierData, MaxHealthModifierData, SpeedModifierData, ForceModifierData,
               FireDamageModifierData, BloodDamageModifierData, MagicDamageModifierData, ColdDamageModifierData,
               CriticalHitChanceModifierData, ExperienceGainModifierData, PickUpRangeModifierData,
               ProjectileCountModifierData, RegenerationModifierData, VampirismModifierData>();
    Types::Add<StatUpgradeData, StatUpgradesPack, StatUpgradeCharactersData, StatLocalizationTable,
               RarityLocalizationTable>();
}

} // namespace dravelund
