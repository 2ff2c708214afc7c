/*
 * Drives the menu's offer windows, from opening through purchase to the rewards shown. Opening
 * refreshes the price, shows the popup panel, reports the offer to analytics and starts the
 * window's motion. Buying goes through the IAP service, whose success callback raises the window's
 * own event, closes it and, for some offers, shows the rewards itself. The newcomer panel leaves
 * that to its listeners, which call PresentPurchase. The texts and reward lists are built from
 * product and reward assets together with the saved data.
 */
#include "ui/menu/offers/offer_popups.h"

#include "commerce/monetisation/sdk/common_events.h"
#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "kit/animation/image_sheet_animator.h"
#include "kit/audio/audio_manager.h"
#include "meta/daily/daily_rewards_config.h"
#include "meta/daily/daily_shop_reward_service.h"
#include "meta/hero/book_data.h"
#include "meta/rewards/reward_service.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/widgets/orientation/orientation_tracker.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/shop/iap_service.h"
#include "ui/menu/shop/products.h"

namespace dravelund {

void LogOfferShown(const IapProductData& product) {
    TollwickSDK::CommonEvents::LogOfferShow("item", product.Id, product.Id);
}

void DailyShopRewardLabels::Describe(Fields& fields) {
    fields("keysReward", _keysReward).Required();
    fields("bookReward", _bookReward).Required();
    fields("goldReward", _goldReward).Required();
    fields("keysLabels", _keysLabels);
    fields("bookIcons", _bookIcons);
    fields("goldLabels", _goldLabels);
}

void DailyShopRewardLabels::Fill(const CurrencyToStringSo& currencies) const {
    // If the item is not a currency the cast gives null, and the key labels keep the text they
    // had. The book's icons below follow the same rule.
    if (const auto keys = _keysReward->Item().As<CurrencyGameItemData>())
        for (const Ref<Label>& label : _keysLabels)
            label->SetText(currencies.GenerateStringReversed(keys->Currency(), float(keys->Value())));
    if (const auto book = _bookReward->Item().As<BookGameItemData>())
        for (const Ref<Image>& icon : _bookIcons)
            icon->SetSprite(book->Book()->Sprite());
    for (const Ref<Label>& label : _goldLabels)
        label->SetText(currencies.GenerateStringReversed(CurrencyEnum::Gold, float(_goldReward->GetAmount())));
}

// Makes the same casts as Fill, so a reward of an unexpected item type is left out instead of
// appearing empty. The gold has no such condition, so the list holds one to three entries.
std::vector<BaseReward> DailyShopRewardLabels::Rewards() const {
    std::vector<BaseReward> rewards;
    if (const auto keys = _keysReward->Item().As<CurrencyGameItemData>())
        rewards.emplace_back(CurrencyReward{keys->Currency(), float(keys->Value())});
    if (const auto book = _bookReward->Item().As<BookGameItemData>())
        rewards.emplace_back(dravelund::BookReward{book->Book()});
    rewards.emplace_back(CurrencyReward{CurrencyEnum::Gold, float(_goldReward->GetAmount())});
    return rewards;
}

void OfferPopupView::Describe(Fields& fields) {
    fields("popupPanel", _popupPanel).Required();
    fields.Operation("Close", [this] { Close(); });
}

// The routines stop before the panel closes, so none of them moves the window while it hides.
// ClosedEvent is raised as soon as the panel's Close returns; nothing here waits for the hide
// animation to end.
void OfferPopupView::Close() {
    StopAnimations();
    _popupPanel->Close();
    if (ClosedEvent.HasListeners()) ClosedEvent.Raise();
}

void OfferPopupView::CloseInstantly() {
    StopAnimations();
    _popupPanel->CloseInstantly();
}

// Handles gather here with each Animate call, those of finished routines included. Clearing the
// list after stopping them lets the next opening begin with an empty one.
void OfferPopupView::StopAnimations() {
    for (RoutineHandle& animation : _animations)
        animation.Stop();
    _animations.clear();
}

void DisableAdsOfferPanelView::Describe(Fields& fields) {
    OfferPopupView::Describe(fields);
    fields("buyButton", _buyButton).Required();
    fields("priceLabel", _priceLabel).Required();
    fields("hint", _hint).Required();
    fields("hintDefaultPosition", _hintDefaultPosition).Required();
    fields("hindVisiblePosition", _hindVisiblePosition).Required();
    fields("hintMoveAudio", _hintMoveAudio);
    fields("mainBackground", _mainBackground).Required();
    fields("backgroundAppearDelay", _backgroundAppearDelay).AtLeast(0);
    fields("backgroundAppearDuration", _backgroundAppearDuration).AtLeast(0);
    fields("scaleAmplitude", _scaleAmplitude).AtLeast(0);
    fields("scaleInterval", _scaleInterval).AtLeast(0);
    // The reward fields go into the same Fields object as the panel's own, so their names must not
    // clash with any name used here.
    _rewards.Describe(fields);
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("product", _product).Required();
}

void DisableAdsOfferPanelView::Inject(Container& services) {
    services.Inject(_storage, _iapService, _dailyShopRewards, _rewardService);
}

void DisableAdsOfferPanelView::Start() {
    _buyButton->OnClick.Subscribe(this, &DisableAdsOfferPanelView::Buy);
    _rewards.Fill(*_currencyToStringSo);
    _priceLabel->SetText(_product->Price());
}

void DisableAdsOfferPanelView::Open() {
    LogOfferShown(*_product);
    // Opening again without a close in between would otherwise leave two routines writing the same
    // position and two writing the same scale.
    StopAnimations();
    // The store may have answered since the window was made.
    _priceLabel->SetText(_product->Price());
    Popup().Open();
    Animate(MoveHint());
    Animate(BreatheBackground());
}

// Puts the hint back at its default place first, because an earlier opening may have left it at
// the visible one. After the delay it slides across in half a second, reading both ends at each
// step, so it follows them if the layout moves them.
Routine DisableAdsOfferPanelView::MoveHint() {
    _hint->SetPosition(_hintDefaultPosition->Position());
    co_await WaitForSeconds(_backgroundAppearDelay);
    if (_hintMoveAudio) AudioManager::PlayAudioClip(_hintMoveAudio);
    co_await TweenExtensions::Progress(0.5f, [this](float p) {
        _hint->SetPosition(Lerp(_hintDefaultPosition->Position(), _hindVisiblePosition->Position(),
                                EasingFunctions::DefaultEasing(p)));
    });
}

// Scales the background between its rest size and the amplitude, and never returns by itself: only
// StopAnimations ends it, through the handle that Animate keeps. With the default values it rests
// for 1 s, grows from 1 to 2 in 1 s, then shrinks for 4 s and grows for 4 s, a cycle of 8 s.
Routine DisableAdsOfferPanelView::BreatheBackground() {
    const Vec3 rest(1), full = Vec3(1) * _scaleAmplitude;
    // Reset before the delay, since a stopped routine leaves the background at whatever scale it
    // had reached.
    _mainBackground->SetLocalScale(rest);
    co_await WaitForSeconds(_backgroundAppearDelay);
    co_await TweenExtensions::Scale(_mainBackground, rest, full, _backgroundAppearDuration);
    while (true) {
        co_await TweenExtensions::Scale(_mainBackground, full, rest, _scaleInterval);
        co_await TweenExtensions::Scale(_mainBackground, rest, full, _scaleInterval);
    }
}

void DisableAdsOfferPanelView::Buy() {
    if (_storage->User().Data().IapStorageData.DidBuyDisableAds) return;
    // Only a success callback is passed, so this window closes itself after a completed purchase
    // and not after a failed one.
    _iapService->PurchaseFor(*this, *_product, "offer", [this] { OnBought(); });
}

void DisableAdsOfferPanelView::OnBought() {
    _rewardService->ShowReward(EyeOfTrueSightProductReward{});
    // The reset must come before BoughtEvent: the shop entry's listener reads whether the daily
    // rewards are available as soon as it hears the event, and would otherwise show the state from
    // before the purchase.
    _dailyShopRewards->Reset();
    BoughtEvent.Raise();
    Close();
}

void MidasOfferPanelView::Describe(Fields& fields) {
    OfferPopupView::Describe(fields);
    fields("handOfMidasButton", _handOfMidasButton).Required();
    fields("comboButton", _comboButton).Required();
    fields("handOfMidasPriceLabel", _handOfMidasPriceLabel).Required();
    fields("comboPriceLabel", _comboPriceLabel).Required();
    fields("comboValueLabel", _comboValueLabel).Required();
    fields("midasAnimator", _midasAnimator);
    fields("midasAnimation", _midasAnimation);
    fields("handOfMidasProduct", _handOfMidasProduct).Required();
    fields("comboProduct", _comboProduct).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
}

void MidasOfferPanelView::Inject(Container& services) {
    services.Inject(_iapService, _rewardService, _storage, _context);
}

void MidasOfferPanelView::Start() {
    // The Hand's reward list is complete at the click, while the combo passes an empty one that
    // Buy fills in.
    _handOfMidasButton->OnClick.Subscribe(
        this, [this] { Buy(*_handOfMidasProduct, {PurchaseIapProductReward{_handOfMidasProduct}}); });
    _comboButton->OnClick.Subscribe(this, [this] {
        // The bonus is read as the purchase ends, after the grant has paid it.
        Buy(*_comboProduct, {});
    });
    _handOfMidasPriceLabel->SetText(_handOfMidasProduct->Price());
    _comboPriceLabel->SetText(_comboProduct->Price());
    // Pairs with the lock taken in Open. It hangs on the panel's own event and not on ClosedEvent,
    // which CloseInstantly does not raise.
    Popup().CloseEvent.Subscribe(this, [this] { _context->DisableNotificationLock(); });
}

int MidasOfferPanelView::ComboGold() const {
    // With 5000 gold in the combo and a stored bonus of 120, this gives 5120.
    return _comboProduct->CurrencyGameItemData()->Value() + _storage->User().Data().IapStorageData.MidasAdditionalValue;
}

void MidasOfferPanelView::Open() {
    _context->EnableNotificationLock();
    _handOfMidasPriceLabel->SetText(_handOfMidasProduct->Price());
    _comboPriceLabel->SetText(_comboProduct->Price());
    Popup().Open();
    if (_midasAnimator && _midasAnimation) _midasAnimator->Play(_midasAnimation);
    // Worked out at each opening, because the stored bonus in it can differ from the last time.
    _comboValueLabel->SetText("+" +
                              _currencyToStringSo->GenerateStringReversed(CurrencyEnum::Gold, float(ComboGold())));
    // One window offers two products, so each is reported on its own.
    LogOfferShown(*_handOfMidasProduct);
    LogOfferShown(*_comboProduct);
}

void MidasOfferPanelView::Buy(IapProductData& product, std::vector<BaseReward> rewards) {
    // Settled by address before the purchase starts, so the callback needs to capture only a flag
    // and not the product.
    const bool combo = &product == _comboProduct.Get();
    _iapService->PurchaseFor(
        *this, product, "offer",
        [this, combo, rewards = std::move(rewards)]() mutable {
            // The lambda is mutable because it replaces its captured list here. For the Hand
            // alone, the list given at the click passes through unchanged.
            if (combo)
                rewards = {PurchaseIapProductReward{_comboProduct},
                           CurrencyReward{CurrencyEnum::Gold, float(ComboGold())}};
            // The shop's Midas entry listens to this and turns to its bought view before the
            // window closes and the rewards appear.
            PurchaseSucceededEvent.Raise();
            Close();
            _rewardService->ShowRewards(rewards);
        },
        [this] { Close(); });
}

void NewcomerProductPanel::Describe(Fields& fields) {
    OfferPopupView::Describe(fields);
    fields("buyButton", _buyButton).Required();
    fields("priceLabel", _priceLabel).Required();
    fields("descriptionText", _descriptionText).Required();
    fields("valueText", _valueText).Required();
    fields("value", _value);
    fields("placement", _placement);
    fields("midas", _midas).Required();
    fields("midasStartPosition", _midasStartPosition).Required();
    fields("midasEndPosition", _midasEndPosition).Required();
    fields("midasAnimator", _midasAnimator);
    fields("midasAnimation", _midasAnimation);
    fields("product", _product).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
}

void NewcomerProductPanel::Inject(Container& services) {
    services.Inject(_iapService, _context);
}

void NewcomerProductPanel::Start() {
    _buyButton->OnClick.Subscribe(this, &NewcomerProductPanel::Buy);
    // A turn plays the hand's flight again from its start, in the new layout.
    OrientationTracker::GetInstance().OrientationChangedEvent.Subscribe(this, [this] {
        // The old flight has to end first, or two routines would set the hand's position in turn.
        _midasMove.Stop();
        _midasMove = StartRoutine(MoveMidas());
    });
    Popup().CloseEvent.Subscribe(this, [this] { _context->DisableNotificationLock(); });
    _priceLabel->SetText(_product->Price());
}

// Static and fed only by its arguments, so that the shop's newcomer entry writes the same texts
// without needing this panel. The product must carry a currency item, as it is dereferenced
// unchecked.
void NewcomerProductPanel::FillTexts(const NewPlayerComboProduct& product, const CurrencyToStringSo& currencies,
                                     int value, LocalizedTextWithParameters& description,
                                     LocalizedTextWithParameters& valueText) {
    const CurrencyGameItemData& money = *product.CurrencyGameItemData();
    // "+" keeps to the amount's line.
    description.SetParameters("+\u00A0" + currencies.GenerateString(money.Currency(), float(money.Value())));
    valueText.SetParameters(value);
}

void NewcomerProductPanel::Open() {
    _context->EnableNotificationLock();
    FillTexts(*_product, *_currencyToStringSo, _value, *_descriptionText, *_valueText);
    _priceLabel->SetText(_product->Price());
    Popup().Open();
    LogOfferShown(*_product);
    if (_midasAnimator && _midasAnimation) _midasAnimator->Play(_midasAnimation);
    _midasMove.Stop();
    _midasMove = StartRoutine(MoveMidas());
}

// Each step reads both ends anew, so that a turn on the way changes the path and not the progress.
Routine NewcomerProductPanel::MoveMidas() {
    // Holds the hand at its start for one second. It sets the position at every step instead of
    // merely waiting, since the hand may still be where the last flight ended; the progress value
    // is not needed.
    co_await TweenExtensions::Progress(1, [this](float) { _midas->SetPosition(_midasStartPosition->Position()); });
    co_await TweenExtensions::Progress(0.5f, [this](float p) {
        _midas->SetPosition(
            Lerp(_midasStartPosition->Position(), _midasEndPosition->Position(), EasingFunctions::DefaultEasing(p)));
    });
}

void NewcomerProductPanel::Buy() {
    _iapService->PurchaseFor(
        *this, *_product, _placement,
        [this] {
            // Counted before the event is raised, because listeners call PresentPurchase from
            // inside it, and that compares the two counters.
            ++_purchases;
            PurchaseSucceededEvent.Raise(*_product);
            Close();
        },
        [this] { Close(); });
}

void NewcomerProductPanel::PresentPurchase(IRewardService& rewards, IapProductData& bought) {
    // On a first purchase the counters stand at 1 and 0, so the first caller goes on and sets both
    // to 1. The second caller finds 1 and 1 and leaves. The next purchase makes them 2 and 1, and
    // the rewards can be shown again.
    if (_presented == _purchases) return;
    _presented = _purchases;
    // If the bought product is of another type, the hero and the gold are taken from this panel's
    // own combo, while the purchase reward still names what was bought.
    const auto* combo = dynamic_cast<const NewPlayerComboProduct*>(&bought);
    const NewPlayerComboProduct& product = combo ? *combo : *_product;
    const CurrencyGameItemData& money = *product.CurrencyGameItemData();
    rewards.ShowRewards({PurchaseIapProductReward{AssetRef<IapProductData>(bought)},
                         UnlockedHeroReward{product.HeroData}, CurrencyReward{money.Currency(), float(money.Value())}});
}

} // namespace dravelund
