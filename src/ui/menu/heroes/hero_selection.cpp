/*
 * Turns the carousel's position into the next run's hero and sells locked heroes.
 * HeroSelectionPanel needs Setup first, as Show and UpdateSelection work on the list it fills,
 * where a hero's place is its card's index. UnlockHeroPanel::Show remembers a hero and its
 * product, and CanAfford and Unlock then act on what it remembered. Both panels pass the hero and
 * its selected skin to the startup service together.
 */
#include "ui/menu/heroes/hero_selection.h"

#include "commerce/monetisation/analytics/analytics_service.h"
#include "commerce/monetisation/analytics/events/meta_events.h"
#include "commerce/shop/product_data.h"
#include "engine/base/log.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "meta/hero/characters_shop_registry.h"
#include "meta/rewards/reward_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/records/hero_records.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/wallet/wallet_provider.h"

#include <algorithm>

namespace dravelund {

void HeroSelectionPanel::Setup() {
    _heroes = _pool.Characters();
}

std::optional<int> HeroSelectionPanel::Show(double realtime) {
    _isScrollHintShown = !_storage.GetStorageData().UserData.TutorialProgressionData.DidScrollHeroes;
    // Changes within two seconds of showing do not count as the player's scrolling. Shown at 10, a
    // move to card 3 at 11.5 leaves the hint on, and one at 12.5 ends it.
    _heroesArrowDisableMinTime = realtime + 2;
    const auto found = std::ranges::find(_heroes, _startup.Hero());
    if (!_startup.Hero() || found == _heroes.end()) return std::nullopt;
    return static_cast<int>(found - _heroes.begin());
}

void HeroSelectionPanel::UpdateSelection(int idx, double realtime) {
    if (idx < 0 || idx >= std::ssize(_heroes)) return;
    HeroData& hero = *_heroes[idx];
    PreviewChangedEvent.Raise(hero);
    if (idx != 0 && realtime > _heroesArrowDisableMinTime) {
        _storage.GetStorageData().UserData.TutorialProgressionData.DidScrollHeroes = true;
        _storage.SaveAll();
        _isScrollHintShown = false;
    }
    // The preview has been raised by now, so a locked hero can be looked at while the next run
    // keeps its hero.
    if (!_storage.HeroesProvider().IsUnlocked(hero.CharacterId())) return;
    _startup.SetHero(hero);
    _startup.SetHeroSkin(*_skins.GetSelectedSkin(hero));
}

std::optional<UnlockHeroPanel::Offer> UnlockHeroPanel::Show(HeroData& hero) {
    _heroData = hero;
    const CharacterShopData* entry = _shop.Characters().Find(hero);
    if (!entry) {
        Log::Error("Missing hero data {0}", hero.CharacterId());
        // Forgets the previous hero's product, so that CanAfford is false and Unlock returns
        // Nothing.
        _product = nullptr;
        return std::nullopt;
    }
    _product = entry->PurchasableItem();
    const int bought = _storage.StatUpgradeLevels().UpgradesCount();
    // Meeting the requirement exactly is enough: 5 bought upgrades satisfy a requirement of 5.
    return Offer{_product, entry->SoulLevelRequirement(), bought >= entry->SoulLevelRequirement()};
}

bool UnlockHeroPanel::CanAfford() const {
    return _product && _storage.Wallet().CanAfford(_product->Currency(), _product->Price());
}

UnlockHeroPanel::Outcome UnlockHeroPanel::Unlock() {
    if (!_heroData || !_product) return Outcome::Nothing;
    // The heroes screen answers CannotAfford with the buy-currency panel.
    if (!CanAfford()) return Outcome::CannotAfford;
    HeroStorageData* record = _storage.HeroesProvider().GetHeroData(_heroData->CharacterId());
    // Tested before any money is taken, so a hero already unlocked is not paid for twice.
    if (!record || record->IsUnlocked) return Outcome::Nothing;

    // The payment and the unlock are both made before the one save, so they are stored together.
    _storage.Wallet().Take(_product->Currency(), _product->Price());
    record->IsUnlocked = true;
    _storage.SaveAll();
    AnalyticsService::Instance()->SendEvent(UnlockedHeroAnalyticsEvent(_heroData->CharacterId()));
    _startup.SetHero(*_heroData);
    _startup.SetHeroSkin(*_skins.GetSelectedSkin(*_heroData));
    _rewards.ShowReward(UnlockedHeroReward{_heroData});
    // Raised after the save and the change of hero, so listeners find the hero unlocked and
    // chosen.
    HeroUnlockedEvent.Raise(_heroData);
    return Outcome::Unlocked;
}

} // namespace dravelund
