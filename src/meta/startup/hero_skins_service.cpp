/*
 * Serves hero skins from three sources: the registry says which skins exist, the shop asset maps a
 * skin to its product, and the storage remembers what is unlocked and selected. Reads combine the
 * registry with the save, with the default skin as the fallback. UnlockSkin and SelectSkin write
 * through the heroes provider and then call SaveAll, as setting the value and saving are separate
 * steps. The service keeps references to all three sources, so they must outlive it.
 */
#include "meta/startup/hero_skins_service.h"

#include "commerce/monetisation/analytics/analytics_service.h"
#include "commerce/monetisation/analytics/events/meta_events.h"
#include "commerce/shop/product_data.h"
#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/content/fields.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include <algorithm>
#include <iterator>

namespace dravelund {

void SkinShopData::Describe(Fields& fields) {
    fields("purchasableItemDictionary", _purchasableItemDictionary).Required();
    fields.Check([this] { return ValidateMissingProducts(); }, "a skin for sale has no product");
}

// An entry whose product reference is empty fails the check, while a dictionary with no entries
// passes it.
bool SkinShopData::ValidateMissingProducts() const {
    return std::ranges::all_of(_purchasableItemDictionary, [](const auto& entry) { return bool(entry.second); });
}

AssetRef<GameProductData> SkinShopData::GetPurchasableItem(SkinData& skin) const {
    if (const auto* product = _purchasableItemDictionary.Find(skin)) return *product;
    Log::Error("Not Skin Purchasable Item: {0}", skin.SkinId());
    return nullptr;
}

HeroSkinsService::HeroSkinsService(const CharactersSkinRegistry& registry, const SkinShopData& shop,
                                   IStorageService& storage)
    : _registry(registry), _shop(shop), _storage(storage) {
    // Instance() only reads this slot, so the service must be constructed before other code asks
    // for it.
    PerApplication<Ref<HeroSkinsService>>() = this;
}

Ref<IHeroSkinsService> HeroSkinsService::Instance() {
    return PerApplication<Ref<HeroSkinsService>>();
}

// The registry keeps the default apart from the others; a hero's skins are both, the default first.
std::vector<AssetRef<SkinData>> HeroSkinsService::GetAvailableSkins(const HeroData& hero) const {
    std::vector<AssetRef<SkinData>> skins;
    if (const AssetRef<SkinData> standard = _registry.GetDefaultSkin(hero)) skins.push_back(standard);
    std::ranges::copy(_registry.GetAvailableSkins(hero), std::back_inserter(skins));
    return skins;
}

// A saved skin that no longer exists must not keep the game from starting.
AssetRef<SkinData> HeroSkinsService::GetSelectedSkin(const HeroData& hero) const {
    const std::string& id = _storage.HeroesProvider().GetSelectedSkinId(hero.CharacterId());
    // An empty id skips the lookup. An id the registry does not know comes back null, and both
    // cases end at the default skin below.
    const AssetRef<SkinData> saved = id.empty() ? nullptr : _registry.GetSkin(id);
    return saved ? saved : _registry.GetDefaultSkin(hero);
}

void HeroSkinsService::UnlockSkin(const SkinData& skin) {
    _storage.HeroesProvider().SetUnlockedSkin(skin.SkinId());
    _storage.SaveAll();
    // Goes out after the unlock is stored. The analytics service is used without a null check, so
    // it must exist before the first unlock.
    AnalyticsService::Instance()->SendEvent(UnlockedSkinAnalyticsEvent(skin.SkinId()));
}

void HeroSkinsService::SelectSkin(const SkinData& skin) {
    _storage.HeroesProvider().SetSelectedSkin(skin.SkinId());
    _storage.SaveAll();
}

// A default skin counts as unlocked even when the save has no unlock for it.
bool HeroSkinsService::IsUnlocked(const SkinData& skin) const {
    return _storage.HeroesProvider().CheckUnlockedSkin(skin.SkinId()) || _registry.IsDefaultSkin(skin);
}
// Asks only the save and, unlike IsUnlocked, makes no exception for the default skin.
bool HeroSkinsService::IsSelected(const SkinData& skin) const {
    return _storage.HeroesProvider().CheckSelectedSkin(skin.SkinId());
}

} // namespace dravelund
