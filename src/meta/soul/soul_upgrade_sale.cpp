/*
 * Sells one soul upgrade: checks the price, picks the stat, charges, raises, counts, saves and
 * then reports.
 */
#include "meta/soul/soul_upgrade_sale.h"

#include "commerce/monetisation/analytics/events/meta_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "meta/soul/hero_upgrade_service.h"
#include "meta/soul/upgrade_tables.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {

void RaiseSoulStat(const StatUpgradeData& stat) {
    const int level = stat.GetCurrentLevel();
    // Covers a maxed stat, which the drop table can still return: at 5 of 5 nothing is written.
    if (level >= stat.MaxLevel()) return;
    stat.SetCurrentLevel(level + 1);
}

const StatUpgradeData* PaintingUpgradeSale::TryBuy(const HeroData& hero) {
    StatUpgradeLevelsProvider& levels = _storage.StatUpgradeLevels();
    // Both counts are read before the sale changes them. This one sets the price and the stat; the
    // hero's goes to analytics as it was before the purchase.
    const int soulLevel = levels.UpgradesCount();
    const int heroLevel = levels.GetUpgradeNumByCharacter(hero.CharacterId());
    const int cost = _costs.GetUpgradeCost(soulLevel);
    if (!_storage.Wallet().CanAfford(IHeroUpgradeService::UPGRADE_CURRENCY, cost)) return nullptr;
    // Picked before the raise, as the choice depends on the stats' current levels.
    const StatUpgradeData& stat = _drops.GetUpgradeData(soulLevel);
    _storage.Wallet().Take(IHeroUpgradeService::UPGRADE_CURRENCY, cost);
    RaiseSoulStat(stat);
    levels.IncreaseUpgradeNumByCharacter(hero.CharacterId());
    _storage.SaveAll();
    _analytics.SendEvent(MetaUpgradeUnlockedAnalyticsEvent(heroLevel));
    return &stat;
}

} // namespace dravelund
