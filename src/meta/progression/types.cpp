/*
 * Registers the progression types with the Types registry: run currency, diseases, the skin shop,
 * the stockpile, and heat conditions with their modifiers. One call covers the whole list, so a
 * new type of this kind has to be added to it.
 */
#include "meta/progression/types.h"

#include "meta/progression/descent/heat_condition.h"
#include "meta/progression/diseases/decease_configuration.h"
#include "meta/progression/items/game_item_data.h"
#include "meta/progression/startup/hero_skins_service.h"
#include "meta/progression/stockpile/reward_stockpile_configuration.h"

namespace dravelund {

void RegisterMetaProgressionTypes() {
    Types::Add<CurrencyInGameItemData>();
    Types::Add<DeceaseConfiguration>();
    Types::Add<SkinShopData, RewardStockpileConfiguration, HeatCondition, HeatConditionsRegistry>();
    Types::Add<BossPowerHeatModifier, EnemiesCountHeatModifier, EnemyDamageHeatModifier, EnemyHealthHeatModifier,
               EnemyShieldChargesHeatModifier, EnemySpeedHeatModifier>();
}

} // namespace dravelund
