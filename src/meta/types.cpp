#include "meta/progression/types.h"

#include "meta/progression/daily/daily_rewards_config.h"
#include "meta/progression/descent/heat_condition.h"
#include "meta/progression/diseases/decease_configuration.h"
#include "meta/progression/diseases/disease_view_data.h"
#include "meta/progression/endless/infinity_game_service.h"
#include "meta/progression/items/artefact_item.h"
#include "meta/progression/items/game_items.h"
#include "meta/progression/roulette/roulette_service.h"
#include "meta/progression/soul/upgrade_tables.h"
#include "meta/progression/startup/hero_skins_service.h"
#include "meta/progression/stockpile/reward_stockpile_configuration.h"
#include "meta/progression/story/story_progress_service.h"

namespace dravelund {

void RegisterMetaProgressionTypes() {
    Types::Add<BookGameItemData, CurrencyGameItemData, DailyRewardItemData, HandOfMidasGameItemData,
               UpgradeArtefactOrGetNewInGameGameItemData, GameplayItemDescriptionData, GameplayItemsConfigurationSo>();
    Types::Add<StatUpgradeCostData, UpgradeDropData>();
    Types::Add<RouletteConfiguration, CurrencyRouletteReward, UpgradeRouletteReward, EmptyRouletteReward>();
    Types::Add<DailyRewardsConfig, DailyShopAdGoldReward, DailyShopAdItemReward>();
    Types::Add<DeceaseConfiguration, DiseaseViewData, TreatData, InfinityGameConfiguration>();
    Types::Add<SkinShopData, RewardStockpileConfiguration, HeatCondition, HeatConditionsRegistry>();
    Types::Add<BossPowerHeatModifier, EnemiesCountHeatModifier, EnemyDamageHeatModifier, EnemyHealthHeatModifier,
               EnemyShieldChargesHeatModifier, EnemySpeedHeatModifier>();
    Types::Add<StoryModeRewardData>();
}

} // namespace dravelund
