/*
 * Passes the carousels' choices to the hero and skin panels and turns what they report into events
 * for the screen. The current mode decides which panel hears a choice, and the other's is dropped.
 * A locked hero or a skin on sale is put on offer as soon as it is previewed, so that a later
 * unlock acts on it. An unlock that the wallet can't pay becomes a request to buy currency.
 */
#include "ui/menu/heroes/heroes_screen_view_model.h"

#include "commerce/shop/product_data.h"
#include "gameplay/actors/hero_data.h"
#include "meta/startup/hero_skins_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"

namespace dravelund {

HeroesScreenViewModel::HeroesScreenViewModel(const CharactersPool& pool, const CharactersShopRegistry& shop,
                                             IHeroSkinsService& skins, IGameStartupService& startup,
                                             IStorageService& storage, IRewardService& rewards)
    : _skinService(skins),
      _storage(storage),
      _heroSelectionPanel(pool, skins, startup, storage),
      _heroUnlock(storage, shop, startup, skins, rewards),
      _skinSelectionPanel(skins, startup, storage),
      _skinUnlock(skins, startup, storage, rewards) {
    // The handlers capture this, so the object has to stay where it was made; the screen builds it
    // in place.
    _heroSelectionPanel.PreviewChangedEvent.Subscribe(&_listener, [this](AssetRef<HeroData> hero) { Preview(hero); });
    _heroUnlock.HeroUnlockedEvent.Subscribe(&_listener,
                                            [this](AssetRef<HeroData> hero) { HeroUnlockedEvent.Raise(hero); });
    _skinSelectionPanel.ControlsChangedEvent.Subscribe(&_listener, [this](AssetRef<SkinData> onSale) {
        // The offer is updated before the event goes out, since the screen's handler asks straight
        // back for the product and whether it is affordable.
        if (onSale)
            _skinUnlock.Show(*onSale);
        else
            _skinUnlock.Hide();
        SkinOnSaleChangedEvent.Raise(onSale);
    });
}

void HeroesScreenViewModel::PreviewHero(int idx, double realtime) {
    if (!_isInSkinSelectionMode) _heroSelectionPanel.UpdateSelection(idx, realtime);
}

void HeroesScreenViewModel::Preview(AssetRef<HeroData> hero) {
    HeroPreview preview{.Hero = hero, .Unlocked = _storage.HeroesProvider().IsUnlocked(hero->CharacterId())};
    // Unlock takes no hero, so this call has to come before it. An unlocked hero's preview leaves
    // the offer empty.
    if (!preview.Unlocked) preview.Offer = _heroUnlock.Show(*hero);
    HeroPreviewedEvent.Raise(preview);
}

UnlockHeroPanel::Outcome HeroesScreenViewModel::UnlockHero() {
    const UnlockHeroPanel::Outcome outcome = _heroUnlock.Unlock();
    if (outcome == UnlockHeroPanel::Outcome::CannotAfford)
        BuyCurrencyRequestedEvent.Raise(_heroUnlock.Product()->Currency());
    return outcome;
}

const std::vector<AssetRef<SkinData>>& HeroesScreenViewModel::TakeSkins() {
    // The panel is set up again on each call, before its list is read, so the screen calls this
    // once per visit to the skins.
    _skinSelectionPanel.Setup();
    return _skinSelectionPanel.Skins();
}

void HeroesScreenViewModel::PreviewSkin(int idx, double realtime) {
    if (_isInSkinSelectionMode) _skinSelectionPanel.UpdateSelection(idx, realtime);
}

AssetRef<GameProductData> HeroesScreenViewModel::SkinProduct() const {
    const AssetRef<SkinData> onSale = SkinOnSale();
    // Null when nothing is on sale, so callers check before reading a price.
    return onSale ? _skinService.GetSkinPurchasableItem(*onSale) : nullptr;
}

UnlockSkinPanel::Outcome HeroesScreenViewModel::UnlockSkin() {
    // Taken before the unlock, which may change what is on sale.
    const AssetRef<SkinData> onSale = SkinOnSale();
    if (!onSale) return UnlockSkinPanel::Outcome::NotForSale;
    const UnlockSkinPanel::Outcome outcome = _skinUnlock.Unlock(*onSale);
    if (outcome == UnlockSkinPanel::Outcome::CannotAfford) {
        const AssetRef<GameProductData> product = SkinProduct();
        // A shortage without a product to name its currency falls back to gold.
        BuyCurrencyRequestedEvent.Raise(product ? product->Currency() : CurrencyEnum::Gold);
    } else {
        // Any other outcome ends the offer, while a shortage keeps it for another press.
        _skinUnlock.Hide();
    }
    return outcome;
}

} // namespace dravelund
