/*
 * Passes the data types of the meta game, from items and roulette rewards to heat modifiers and
 * story rewards, to Types::Add in a single function that takes no arguments and keeps no state of
 * its own. The lists are written by hand: nothing in the function finds a type by itself.
 */
#include "meta/types.h"

#include "meta/daily/daily_rewards_config.h"
#include "meta/descent/heat_condition.h"
#include "meta/diseases/decease_configuration.h"
#include "meta/diseases/disease_view_data.h"
#include "meta/infinity/infinity_game_service.h"
#include "meta/items/artefact_item.h"
#include "meta/items/game_items.h"
#include "meta/roulette/roulette_service.h"
#include "meta/soul/upgrade_tables.h"
#include "meta/startup/hero_skins_service.h"
#include "meta/stockpile/reward_stockpile_configuration.h"
#include "meta/story/story_progress_service.h"

namespace dravelund {

void RegisterMetaProgressionTypes() {
    Types::Add<BookGameItemData, CurrencyGameItemData, DailyRewardItemData, HandOfMidasGameItemData,
               UpgradeArtefactOrGetNewInGameGameItemData, GameplayItemDescriptionData, GameplayItemsConfigurationSo>();
    Types::Add<StatUpgradeCostData, UpgradeDropData>();
    Types::Add<RouletteConfiguration, CurrencyRouletteReward, UpgradeRouletteReward, EmptyRouletteReward>();
    Types::Add<DailyRewardsConfig, DailyShopAdGoldReward, DailyShopAdItemReward>();
    Types::Add<DeceaseConfiguration, DiseaseViewData, TreatData, InfinityGameConfiguration>();
    Types::Add<SkinShopData, RewardStockpileConfiguration, HeatCondition, HeatConditionsRegistry>();
    // The modifiers are named one by one, since a template argument stands for exactly one type
    // and does not bring in those derived from it.
    Types::Add<BossPowerHeatModifier, EnemiesCountHeatModifier, EnemyDamageHeatModifier, EnemyHealthHeatModifier,
               EnemyShieldChargesHeatModifier, EnemySpeedHeatModifier>();
    Types::Add<StoryModeRewardData>();
}

} // namespace dravelund
