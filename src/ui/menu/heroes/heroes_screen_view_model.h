#pragma once

#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "shell/storage/wallet/currency.h"
#include "ui/menu/heroes/hero_selection.h"
#include "ui/menu/heroes/skin_selection.h"

#include <optional>
#include <vector>

namespace dravelund {

class GameProductData;

// The heroes screen's choice of the next run's hero and skin, and the unlock of a locked one: what its carousels
// preview, what is offered at what price, and what a press of the unlock button buys or asks for. Its view only
// shows what it reports.
class HeroesScreenViewModel {
public:
    HeroesScreenViewModel(const CharactersPool& pool, const CharactersShopRegistry& shop, IHeroSkinsService& skins,
                          IGameStartupService& startup, IStorageService& storage, IRewardService& rewards);
    HeroesScreenViewModel(const HeroesScreenViewModel&) = delete;

    // The previewed hero, with the offer of a locked one: none for one that is unlocked or not for sale.
    struct HeroPreview {
        AssetRef<HeroData> Hero;
        bool Unlocked = false;
        std::optional<UnlockHeroPanel::Offer> Offer;
    };

    // Takes the pool's heroes, one card each.
    void Setup() { _heroSelectionPanel.Setup(); }
    HeroSelectionPanel& HeroSelection() { return _heroSelectionPanel; }
    SkinSelectionPanel& SkinSelection() { return _skinSelectionPanel; }
    const std::vector<AssetRef<HeroData>>& Heroes() const { return _heroSelectionPanel.Heroes(); }
    bool IsInSkinSelection() const { return _isInSkinSelectionMode; }
    bool IsHeroScrollHintShown() const { return _heroSelectionPanel.IsScrollHintShown(); }
    bool IsSkinScrollHintShown() const { return _skinSelectionPanel.IsScrollHintShown(); }

    // The view's steps into hero selection: first the mode, then, once its carousel is shown, the card of the next
    // run's hero, if it has one, for the carousel to jump to.
    void EnterHeroSelection() { _isInSkinSelectionMode = false; }
    std::optional<int> ShowHeroes(double realtime) { return _heroSelectionPanel.Show(realtime); }
    void PreviewHero(int idx, double realtime);
    // The hero last previewed, with its gold, once the soul level allows; the buy-currency panel when it falls short.
    UnlockHeroPanel::Outcome UnlockHero();
    bool CanAffordHero() const { return _heroUnlock.CanAfford(); }

    // The view's steps into skin selection: the mode; the skins of the next run's hero, one card each; ShowSkins once
    // their carousel is built; and ScrollToCurrentSkin a frame later: until then a centred card is no choice.
    void EnterSkinSelection() { _isInSkinSelectionMode = true; }
    const std::vector<AssetRef<SkinData>>& TakeSkins();
    void ShowSkins(double realtime) { _skinSelectionPanel.Show(realtime); }
    std::optional<int> ScrollToCurrentSkin() { return _skinSelectionPanel.ScrollToCurrentSelection(); }
    void PreviewSkin(int idx, double realtime);
    // The skin on sale, bought with its product's currency, or the buy-currency panel of that currency.
    UnlockSkinPanel::Outcome UnlockSkin();
    AssetRef<SkinData> SkinOnSale() const { return _skinUnlock.Skin(); }
    AssetRef<GameProductData> SkinProduct() const;
    bool CanAffordSkin() const { return SkinOnSale() && _skinUnlock.CanAfford(*SkinOnSale()); }

    Event<const HeroPreview&> HeroPreviewedEvent;
    Event<AssetRef<HeroData>> HeroUnlockedEvent;
    // The skin whose price is shown, or none when the select button is.
    Event<AssetRef<SkinData>> SkinOnSaleChangedEvent;
    Event<CurrencyEnum> BuyCurrencyRequestedEvent;

private:
    void Preview(AssetRef<HeroData> hero);

    IHeroSkinsService& _skinService;
    IStorageService& _storage;
    HeroSelectionPanel _heroSelectionPanel;
    UnlockHeroPanel _heroUnlock;
    SkinSelectionPanel _skinSelectionPanel;
    UnlockSkinPanel _skinUnlock;
    bool _isInSkinSelectionMode = false;
    Owner _listener;
};

} // namespace dravelund
