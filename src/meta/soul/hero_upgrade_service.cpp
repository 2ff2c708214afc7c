/*
 * Answers whether a soul upgrade can be had, and at what price, from the save and the authored
 * tables. A hero's cap is compared with the upgrades counted for that hero, while the price goes
 * by the soul level, which takes no hero, so it is the same for every hero.
 */
#include "meta/soul/hero_upgrade_service.h"

#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "meta/hero/mind_service.h"
#include "meta/soul/upgrade_tables.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {

bool HeroUpgradeService::IsAnyHeroUpgradeAvailableAndAffordable() const {
    return std::ranges::any_of(_heroes.Heroes(), [this](auto hero) { return IsUpgradeAvailableAndAffordable(*hero); });
}

bool HeroUpgradeService::IsAnyHeroesMindUpgradeAvailable() const {
    // Each hero is judged by the ambition that is current; a stage open in another one does not
    // count.
    return std::ranges::any_of(_heroes.Heroes(), [this](auto hero) {
        const HeroAmbitions& ambitions = _minds.GetHeroMind(*hero).Ambitions;
        return ambitions.CanUpgradeAmbition(ambitions.CurrentAmbition());
    });
}

// With a cap of 10, a hero at 9 can still rise and one at 10 cannot.
bool HeroUpgradeService::IsUpgradeAvailable(const HeroData& hero) const {
    return _storage.StatUpgradeLevels().GetUpgradeNumByCharacter(hero.CharacterId()) < _caps.GetMaxLevel(hero);
}

bool HeroUpgradeService::IsUpgradeAvailableAndAffordable(const HeroData& hero) const {
    return IsUpgradeAvailable(hero) && _storage.Wallet().CanAfford(UPGRADE_CURRENCY, GetUpgradeCost());
}

int HeroUpgradeService::GetUpgradeCost() const {
    return _costs.GetUpgradeCost(GetUpgradeLevel());
}

int HeroUpgradeService::GetUpgradeLevel() const {
    return _storage.StatUpgradeLevels().UpgradesCount();
}

} // namespace dravelund
