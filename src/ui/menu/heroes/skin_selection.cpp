/*
 * Turns the carousel's centred card into the next run's skin, and sells skins that are still
 * locked. The selection panel must be driven in order: Setup takes the hero's skins, Show holds
 * choices back, ScrollToCurrentSelection lets them through, and from then on UpdateSelection acts
 * on the centred card. Neither class stores the chosen skin itself; both read and write it through
 * the startup service.
 */
#include "ui/menu/heroes/skin_selection.h"

#include "commerce/shop/product_data.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "meta/rewards/reward_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "ui/menu/heroes/hero_cards.h"

#include <algorithm>

namespace dravelund {

void SkinSelectionPanel::Setup() {
    const auto hero = _startup.Hero();
    _skinsOfHero = hero ? _skins.GetAvailableSkins(*hero) : std::vector<AssetRef<SkinData>>{};
}

void SkinSelectionPanel::Show(double realtime) {
    _isJumpPending = true;
    _isScrollHintShown = !_storage.GetStorageData().UserData.TutorialProgressionData.DidScrollSkins;
    // Card changes in the first two seconds don't count as the player's scrolling. Shown at 10, a
    // card centred at 11.5 is previewed but keeps the hint, while one at 12.5 retires it, unless
    // it is the first card.
    _skinArrowDisableMinTime = realtime + 2;
}

std::optional<int> SkinSelectionPanel::ScrollToCurrentSelection() {
    // Cleared before the search, so that choices are accepted even when the current skin has no
    // card.
    _isJumpPending = false;
    const auto found = std::ranges::find(_skinsOfHero, _startup.HeroSkin());
    if (found == _skinsOfHero.end()) return std::nullopt;
    UpdateSkinControlsPanel(**found);
    return static_cast<int>(found - _skinsOfHero.begin());
}

void SkinSelectionPanel::UpdateSelection(int idx, double realtime) {
    if (_isJumpPending || idx < 0 || idx >= std::ssize(_skinsOfHero)) return;
    SkinData& skin = *_skinsOfHero[idx];
    UpdateSkinControlsPanel(skin);
    if (idx != 0 && realtime > _skinArrowDisableMinTime) {
        _storage.GetStorageData().UserData.TutorialProgressionData.DidScrollSkins = true;
        _storage.SaveAll();
        _isScrollHintShown = false;
    }
    if (!_skins.IsUnlocked(skin)) return;
    _startup.SetHero(*_startup.Hero());
    _startup.SetHeroSkin(skin);
}

void SkinSelectionPanel::UpdateElementsSelectedView(const std::vector<Ref<HeroSelectionElement>>& cards) const {
    for (const Ref<HeroSelectionElement>& card : cards)
        card->ShowSelectedView(card->SkinData == _startup.HeroSkin());
}

void SkinSelectionPanel::UpdateSkinControlsPanel(SkinData& skin) {
    ControlsChangedEvent.Raise(_skins.IsUnlocked(skin) ? nullptr : AssetRef<SkinData>(skin));
}

UnlockSkinPanel::Outcome UnlockSkinPanel::Unlock(SkinData& skin) {
    if (_skins.IsUnlocked(skin)) {
        _startup.SetHeroSkin(skin);
        return Outcome::Selected;
    }
    const auto product = _skins.GetSkinPurchasableItem(skin);
    // Checked before the price, because CanAfford is also false for a skin without a product and
    // would turn this case into CannotAfford.
    if (!product) return Outcome::NotForSale;
    // The heroes screen answers CannotAfford with the buy-currency panel.
    if (!CanAfford(skin)) return Outcome::CannotAfford;
    _storage.Wallet().Take(product->Currency(), product->Price());
    _skins.UnlockSkin(skin);
    _startup.SetHeroSkin(skin);
    _rewards.ShowReward(UnlockSkinReward{skin});
    return Outcome::Bought;
}

bool UnlockSkinPanel::CanAfford(SkinData& skin) const {
    const auto product = _skins.GetSkinPurchasableItem(skin);
    return product && _storage.Wallet().CanAfford(product->Currency(), product->Price());
}

} // namespace dravelund
