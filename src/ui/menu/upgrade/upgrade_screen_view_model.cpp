/*
 * Sells soul upgrades for gold and roulette spins for keys, leaving the outcome in plain fields
 * that listeners can read when an event is raised. Show and FinishUpgrade refresh the prices
 * before they raise their events. Upgrade and FreeUpgrade share RaiseDrawnStat and leave CanAfford
 * and the key fields as they were until UpdateCosts runs again.
 */
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

#include "commerce/monetisation/analytics/events/meta_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "meta/roulette/roulette_service.h"
#include "meta/soul/soul_upgrade_sale.h"
#include "meta/soul/upgrade_tables.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "ui/menu/host/main_menu_states.h"

namespace dravelund {

int UpgradeScreenViewModel::SoulLevel() const {
    return _storage.StatUpgradeLevels().UpgradesCount();
}

void UpgradeScreenViewModel::UpdateCosts() {
    UpgradeCost = _costs.GetUpgradeCost(SoulLevel());
    HasUpgrade = _drops.HasUpgrade();
    CanAfford = _storage.Wallet().CanAfford(UpgradeCurrency, UpgradeCost);
    KeyRouletteCost = _roulette.KeysRequirement.Value();
    CanKeyRoulette = _storage.Wallet().CanAfford(CurrencyEnum::Key, KeyRouletteCost);
}

void UpgradeScreenViewModel::Show() {
    UpdateCosts();
    UpgradeNum = SoulLevel();
    RouletteUnlocked = _storage.User().Data().TutorialProgressionData.RouletteUnlocked;
    OnShowRequestedEvent.Raise();
}

void UpgradeScreenViewModel::Close() {
    _stateMachine.Enter<MainMenuState>();
}

void UpgradeScreenViewModel::Upgrade() {
    const int soulLevel = SoulLevel();
    UpgradeNum = soulLevel;
    UpgradeCost = _costs.GetUpgradeCost(soulLevel);
    // The wallet is asked again, as CanAfford is only as fresh as the last UpdateCosts. Short of
    // gold, the call ends with no event, having refreshed just UpgradeNum and UpgradeCost.
    if (!_storage.Wallet().CanAfford(UpgradeCurrency, UpgradeCost)) return;
    _storage.Wallet().Take(UpgradeCurrency, UpgradeCost);
    _storage.SaveAll();
    RaiseDrawnStat(soulLevel);
}

void UpgradeScreenViewModel::FreeUpgrade() {
    const int soulLevel = SoulLevel();
    UpgradeNum = soulLevel;
    RaiseDrawnStat(soulLevel);
}

// At soul level 4 the drop table is asked with 4, and UpgradeNum becomes 5, the number that
// analytics gets. The event comes last, so its listeners find the raise already saved.
void UpgradeScreenViewModel::RaiseDrawnStat(int soulLevel) {
    const StatUpgradeData& stat = _drops.GetUpgradeData(soulLevel);
    RaiseSoulStat(stat);
    UpgradeNum = soulLevel + 1;
    _storage.SaveAll();
    AnalyticsService.SendEvent(MetaUpgradeUnlockedAnalyticsEvent(UpgradeNum));
    OnUpgradedEvent.Raise(stat);
}

void UpgradeScreenViewModel::KeyRoulette() {
    const AssetRef<BaseRouletteRewardItem> reward = _roulette.TrySpendKeys();
    if (!reward) return;
    AnalyticsService.SendEvent(KeyRouletteAnalyticsEvent(_storage.Roulette().GetTotalRewardsCount()));
    // Refreshed ahead of both events, so that their listeners read what the keys allow after this
    // spin was paid for.
    UpdateCosts();
    UpgradeAnimationFinishedEvent.Raise();
    OnRouletteEvent.Raise(*reward);
}

void UpgradeScreenViewModel::FinishUpgrade() {
    UpdateCosts();
    UpgradeAnimationFinishedEvent.Raise();
}

} // namespace dravelund
