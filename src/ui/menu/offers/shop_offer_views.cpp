/*
 * Keeps the shop's entries for the three offers in step with what the player owns. Each entry
 * opens its pop-up from the main menu context, and listens both to that pop-up and to the saved
 * data, so a purchase reaches it by either path and ends in ShowBoughtView. Enabling an entry
 * reads the saved state again. The disable-ads entry also hands out the daily shop rewards to its
 * buyers and counts down to their next reset.
 */
#include "ui/menu/offers/shop_offer_views.h"

#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "gameplay/actors/hero_data.h"
#include "kit/animation/image_sheet_animator.h"
#include "meta/daily/daily_rewards_config.h"
#include "meta/daily/daily_shop_reward_service.h"
#include "meta/rewards/reward_service.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/shop/products.h"
#include "ui/menu/shop/timed_iap_product_view.h"

namespace dravelund {

void ShopOfferView::Describe(Fields& fields) {
    fields("buyButton", _buyButton).Required();
    fields("priceLabel", _priceLabel).Required();
    fields("boughtView", _boughtView).Required();
    fields("notBoughtView", _notBoughtView);
    fields("animator", _animator);
    fields("animation", _animation);
    fields("currencyToStringSo", _currencyToStringSo).Required();
}

// Can run more than once for one purchase, as two events may lead here, and a repeat changes
// nothing further. Clearing OnClick drops every listener of the buy button, and they are added
// only in Start, so the button stays without effect afterwards.
void ShopOfferView::ShowBoughtView() {
    if (_notBoughtView) _notBoughtView->SetActive(false);
    _buyButton->OnClick.Clear();
    _boughtView->SetActive(true);
}

void DisableAdsShopOfferView::Describe(Fields& fields) {
    ShopOfferView::Describe(fields);
    fields("claimAllButton", _claimAllButton).Required();
    fields("claimAllLabel", _claimAllLabel).Required();
    fields("tip", _tip);
    fields("claimRewardViews", _claimRewardViews);
    fields("timerLabel", _timerLabel).Required();
    _rewards.Describe(fields);
    fields("product", _product).Required();
    fields.Operation("SwitchTip", [this] { SwitchTip(); });
}

void DisableAdsShopOfferView::Inject(Container& services) {
    services.Inject(_storage, _context, _dailyShopRewards, _rewardService);
}

void DisableAdsShopOfferView::Start() {
    _buyButton->OnClick.Subscribe(this, [this] { _context->DisableAdsOfferPanel().Open(); });
    _claimAllButton->OnClick.Subscribe(this, &DisableAdsShopOfferView::ClaimAll);
    _priceLabel->SetText(_product->Price());
    _storage->User().Data().IapStorageData.DisableAdsBoughtEvent.Subscribe(this, &ShopOfferView::ShowBoughtView);
}

// Needs the injected services and the context's pop-up to be in place. The entry is hidden up to
// and including the second started game: a count of 2 hides it, 3 leaves it as it is. The rest is
// set up either way, so a hidden entry is ready when something shows it.
void DisableAdsShopOfferView::Setup() {
    if (_storage->User().Data().GamesStarted <= 2) GetObject().SetActive(false);
    _context->DisableAdsOfferPanel().BoughtEvent.Subscribe(this, [this] {
        ShowBoughtView();
        // The purchase has made the day's rewards claimable again.
        ShowClaimedState(!_dailyShopRewards->IsAvailable.Value());
    });
    _rewards.Fill(*_currencyToStringSo);
    ShowClaimedState(!_dailyShopRewards->IsAvailable.Value());
}

void DisableAdsShopOfferView::SwitchTip() const {
    if (_tip) _tip->SetActive(!_tip->ActiveSelf());
}

void DisableAdsShopOfferView::OnEnable() {
    // Without storage there is nothing to read yet, and the countdown also needs the injected
    // reward service.
    if (!_storage) return;
    if (_storage->User().Data().IapStorageData.DidBuyDisableAds) {
        ShowBoughtView();
    } else {
        if (_notBoughtView) _notBoughtView->SetActive(true);
        _boughtView->SetActive(false);
    }
    // Begins again from the reset time, so the time spent disabled is accounted for.
    RestartCountdown();
}

// Switches between two exclusive looks: claimed shows the reward marks and the timer, unclaimed
// shows the label and lets the button be pressed.
void DisableAdsShopOfferView::ShowClaimedState(bool claimed) const {
    for (const Ref<GameObject>& view : _claimRewardViews)
        view->SetActive(claimed);
    _claimAllLabel->SetActive(!claimed);
    _claimAllButton->SetInteractable(!claimed);
    _timerLabel->GetObject().SetActive(claimed);
}

void DisableAdsShopOfferView::ClaimAll() {
    // Both conditions are checked at the click itself, because the button's look depends on
    // availability alone and not on the purchase.
    if (!_storage->User().Data().IapStorageData.DidBuyDisableAds || !_dailyShopRewards->IsAvailable.Value()) return;
    _dailyShopRewards->OnClaimAll();
    _rewards.KeysReward().GetItem();
    _rewards.GoldReward().GetItem();
    _rewards.BookReward().GetItem();
    // Saved after all three rewards have been taken, so that one save covers them together with
    // the claim, and before the reward display starts.
    _storage->SaveAll();
    _rewardService->ShowRewards(_rewards.Rewards());
    ShowClaimedState(true);
    // The reset time is read again now that the claim has been made.
    RestartCountdown();
}

void DisableAdsShopOfferView::RestartCountdown() {
    _countdown.Stop();
    _countdown = StartRoutine(Countdown());
}

Routine DisableAdsShopOfferView::Countdown() {
    // A reset time already past gives a negative number, which becomes 0 below, as does a value
    // that is not finite. Fractions are cut off: 2.9 seconds left shows 2, 1 and 0, with two waits
    // between them. The clock is read only here, and the loop then counts its own seconds.
    const double left = (_dailyShopRewards->ResetTime() - DateTime::UtcNow()).TotalSeconds();
    for (long long seconds = std::isfinite(left) ? std::max(0LL, static_cast<long long>(left)) : 0; seconds >= 0;
         --seconds) {
        // Whole hours: a full day reads 24:00:00, never 00:00:00.
        _timerLabel->SetText(TimedIapProductView::TimerText(TimeSpan::FromSeconds(static_cast<double>(seconds))));
        if (seconds > 0) co_await WaitForSeconds(1);
    }
}

void MidasShopOfferView::Describe(Fields& fields) {
    ShopOfferView::Describe(fields);
    fields("valueLabel", _valueLabel).Required();
    fields("handOfMidasProduct", _handOfMidasProduct).Required();
    fields("comboProduct", _comboProduct).Required();
}

void MidasShopOfferView::Inject(Container& services) {
    services.Inject(_storage, _context);
}

void MidasShopOfferView::Start() {
    _buyButton->OnClick.Subscribe(this, [this] {
        // Looked up at each click, so a purchase made since Start is respected.
        if (!_storage->User().Data().IapStorageData.DidBuyMidas) _context->MidasOfferPanel().Open();
    });
    // A purchase in the pop-up is heard here, and one recorded in the saved data by the next line,
    // even if the pop-up had no part in it.
    _context->MidasOfferPanel().PurchaseSucceededEvent.Subscribe(this, &ShopOfferView::ShowBoughtView);
    _storage->User().Data().IapStorageData.MidasBoughtEvent.Subscribe(this, &ShopOfferView::ShowBoughtView);
    _priceLabel->SetText(_handOfMidasProduct->Price());
    // The amount comes from the pop-up's own sum, so that both places use one formula. The pop-up
    // must therefore have its storage and product before this runs.
    _valueLabel->SetText("+" + _currencyToStringSo->GenerateStringReversed(
                                   CurrencyEnum::Gold, float(_context->MidasOfferPanel().ComboGold())));
}

void MidasShopOfferView::OnEnable() {
    if (!_storage) return;
    if (_animator && _animation) _animator->Play(_animation);
    if (_storage->User().Data().IapStorageData.DidBuyMidas)
        ShowBoughtView();
    else
        _boughtView->SetActive(false);
}

void NewcomerShopOfferView::Describe(Fields& fields) {
    ShopOfferView::Describe(fields);
    fields("descriptionText", _descriptionText).Required();
    fields("valueText", _valueText).Required();
    fields("value", _value);
    fields("product", _product).Required();
}

void NewcomerShopOfferView::Inject(Container& services) {
    services.Inject(_storage, _context, _rewardService);
}

void NewcomerShopOfferView::Start() {
    _buyButton->OnClick.Subscribe(this, [this] {
        if (!_storage->User().Data().IapStorageData.DidBuyNewPlayerCombo) _context->NewcomerOfferPanel().Open();
    });
    _context->NewcomerOfferPanel().PurchaseSucceededEvent.Subscribe(this, [this](IapProductData& bought) {
        // Shows the rewards only if the hub's timer has not already done so for this purchase.
        _context->NewcomerOfferPanel().PresentPurchase(*_rewardService, bought);
        ShowBoughtView();
    });
    _priceLabel->SetText(_product->Price());
    _storage->User().Data().IapStorageData.NewPlayerComboBoughtEvent.Subscribe(this, &ShopOfferView::ShowBoughtView);
}

void NewcomerShopOfferView::OnEnable() {
    if (!_storage) return;
    if (_animator && _animation) _animator->Play(_animation);
    // The texts are filled before the early return below, so a bought entry has them too.
    NewcomerProductPanel::FillTexts(*_product, *_currencyToStringSo, _value, *_descriptionText, *_valueText);
    // Ownership of the combo is tested before the hero. A buyer keeps the entry in its bought
    // look, while a player who got the hero in another way reaches the last check and has the
    // whole entry hidden.
    if (_storage->User().Data().IapStorageData.DidBuyNewPlayerCombo) {
        ShowBoughtView();
        return;
    }
    _boughtView->SetActive(false);
    if (_storage->HeroesProvider().IsUnlocked(_product->HeroData->CharacterId())) {
        ShowBoughtView();
        GetObject().SetActive(false);
    }
}

} // namespace dravelund
