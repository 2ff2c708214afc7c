/*
 * Runs the upgrade screen: its buttons, the panel of one-time purchases, and the view that joins
 * them to an UpgradeScreenViewModel. Clicks go to the view model, and its events come back to show
 * or hide the screen, run the highlight after an upgrade or play the roulette. Both animations
 * lock the controls as they begin, and the buttons are drawn again from the view model's state
 * when they end. The view model is either set from outside or, if there is none by Start, made and
 * owned by the view. The purchase buttons work apart from it, directly on the wallet and the saved
 * flags.
 */
#include "ui/menu/upgrade/upgrade_screen_mobile_view.h"

#include "commerce/monetisation/analytics/events/meta_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "commerce/shop/product_data.h"
#include "engine/base/format.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "meta/rewards/reward_service.h"
#include "meta/roulette/roulette_reward_item.h"
#include "meta/roulette/roulette_service.h"
#include "meta/soul/upgrade_tables.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/storage/wallet/purchasers.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/rewards/reward_screen.h"
#include "ui/menu/upgrade/roulette_view.h"
#include "ui/menu/upgrade/stat_upgrade_widgets.h"

namespace dravelund {

void UpgradePriceText::SetPrice(std::string price) {
    _price = std::move(price);
    UpdateValue();
}

void MetaUpgradeLevelView::SetLevel(int level) {
    _level = level;
    UpdateValue();
}

void UpgradeButton::Describe(Fields& fields) {
    fields("activeColor", _activeColor);
    fields("inactiveColor", _inactiveColor);
    fields("upgradePriceText", _upgradePriceText).Required();
    fields("button", _button).Required();
    fields("image", _image).Required();
}

void UpgradeButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnButtonClickEvent.Raise(); });
}

// Sets the button's whole look in one step, so that nothing is left over from its previous state.
// The price takes the same colour as the image, even while it is hidden.
void UpgradeButton::Look(bool interactable, bool priceShown, Color color) const {
    _button->SetInteractable(interactable);
    _upgradePriceText->GetObject().SetActive(priceShown);
    _upgradePriceText->Text().SetColor(color);
    _image->SetColor(color);
}

void KeyRouletteButton::Describe(Fields& fields) {
    fields("activeColor", _activeColor);
    fields("inactiveColor", _inactiveColor);
    fields("priceText", _priceText).Required();
    fields("freeText", _freeText).Required();
    fields("button", _button).Required();
    fields("image", _image).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
}

void KeyRouletteButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { ButtonClickedEvent.Raise(); });
}

// A price of 0 means a free spin: the free text replaces the price. The result is remembered in
// _freeRoulette for Enable and Activate, so this has to run before them when the price changes.
// Colours and interactability are not touched here.
void KeyRouletteButton::UpdateView(int price) {
    _freeRoulette = price == 0;
    _freeText->GetObject().SetActive(_freeRoulette);
    _priceText->GetObject().SetActive(!_freeRoulette);
    if (!_freeRoulette) _priceText->SetParameters(_currencyToStringSo->GenerateString(CurrencyEnum::Key, float(price)));
}

// Goes by the price last given to UpdateView. The colour of the price has to be set again because
// Disable tints it; on a free spin that text is hidden and left alone.
void KeyRouletteButton::Enable() const {
    _button->SetInteractable(true);
    _freeText->GetObject().SetActive(_freeRoulette);
    _priceText->GetObject().SetActive(!_freeRoulette);
    if (!_freeRoulette) _priceText->Text().SetColor(_activeColor);
    _image->SetColor(_activeColor);
}

// Keeps the price on view in the inactive colour, unlike Deactivate, which hides both texts.
void KeyRouletteButton::Disable() const {
    _button->SetInteractable(false);
    _priceText->GetObject().SetActive(true);
    _priceText->Text().SetColor(_inactiveColor);
    _image->SetColor(_inactiveColor);
}

// The look for a roulette that is still locked, and for the time an animation runs. _freeRoulette
// is kept, so Activate can bring the right text back.
void KeyRouletteButton::Deactivate() const {
    _button->SetInteractable(false);
    _priceText->GetObject().SetActive(false);
    _freeText->GetObject().SetActive(false);
    _image->SetColor(_inactiveColor);
}

// Undoes Deactivate. Unlike Enable it leaves the colour of the price as it was.
void KeyRouletteButton::Activate() const {
    _button->SetInteractable(true);
    _freeText->GetObject().SetActive(_freeRoulette);
    _priceText->GetObject().SetActive(!_freeRoulette);
    _image->SetColor(_activeColor);
}

void AdUpgradeButton::Describe(Fields& fields) {
    fields("activeColor", _activeColor);
    fields("inactiveColor", _inactiveColor);
    fields("chargesView", _chargesView).Required();
    fields("freeUpgradeView", _freeUpgradeView).Required();
    fields("chargesCounter", _chargesCounter).Required();
    fields("button", _button).Required();
    fields("image", _image).Required();
}

void AdUpgradeButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { ButtonClickedEvent.Raise(); });
}

void AdUpgradeButton::Views(bool charges, bool free, Color color) const {
    _chargesView->SetActive(charges);
    _freeUpgradeView->SetActive(free);
    _image->SetColor(color);
}

// The charges collected stand before the charges needed: 2 of 5 reads "2 / 5".
void AdUpgradeButton::UpdateCounter(int current, int required) const {
    _chargesCounter->SetText(Format("{0} / {1}", current, required));
}

void PurchasableUpgradeButton::Describe(Fields& fields) {
    fields("item", _item).Required();
    fields("button", _button).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("priceLabel", _priceLabel).Required();
    fields("boughtView", _boughtView).Required();
}

void PurchasableUpgradeButton::Inject(Container& services) {
    services.Inject(_storage);
}

void PurchasableUpgradeButton::Awake() {
    // The price is written once, from the product; later refreshes only show or hide the label.
    _priceLabel->SetText(_currencyToStringSo->GenerateString(_item->Currency(), float(_item->Price())));
    _button->OnClick.Subscribe(this, [this] { Buy(); });
}

// A purchase made elsewhere can change what the player can afford, so a change in either balance
// makes the button check again.
void PurchasableUpgradeButton::Start() {
    for (CurrencyEnum currency : {CurrencyEnum::Gold, CurrencyEnum::Key})
        _storage->Wallet().GetCurrency(currency).Subscribe(this, [this](int) { RefreshAffordability(); });
}

// The handlers hold `this` and have to go before the button does. The currencies must match those
// in Start. Without storage there is no wallet to leave.
void PurchasableUpgradeButton::OnDestroy() {
    if (!_storage) return;
    for (CurrencyEnum currency : {CurrencyEnum::Gold, CurrencyEnum::Key})
        _storage->Wallet().GetCurrency(currency).Unsubscribe(this);
}

// The flag is set first because RefreshAffordability reads it.
void PurchasableUpgradeButton::ShowBuyView() {
    _bought = false;
    _boughtView->SetActive(false);
    RefreshAffordability();
}

// Needs no look at the wallet: a bought item cannot be bought again, whatever the balance.
void PurchasableUpgradeButton::ShowBoughtView() {
    _bought = true;
    _boughtView->SetActive(true);
    _priceLabel->GetObject().SetActive(false);
    _button->SetInteractable(false);
}

// Runs on wallet changes too, so it checks _bought first; otherwise new income would make a bought
// item clickable again. Until storage is injected the button cannot be pressed.
void PurchasableUpgradeButton::RefreshAffordability() const {
    _priceLabel->GetObject().SetActive(!_bought);
    _button->SetInteractable(!_bought && _storage && _storage->Wallet().CanAfford(*_item, 1));
}

// A purchase that fails changes nothing on the button and raises no event. After a successful one
// the view changes first, so listeners already find the button in its bought state.
void PurchasableUpgradeButton::Buy() {
    if (_bought || !MenuPurchaser().TryMakingPurchase(*_item)) return;
    ShowBoughtView();
    SuccessfullyBoughtItemEvent.Raise(*_item);
}

void PurchasableUpgradesPanel::Describe(Fields& fields) {
    fields("secondDashChargeUpgrade", _secondDashChargeUpgrade).Required();
    fields("dashCooldownReductionUpgrade", _dashCooldownReductionUpgrade).Required();
    fields("extraLevelUpOptionUpgrade", _extraLevelUpOptionUpgrade).Required();
    fields("extraLifeUpgrade", _extraLifeUpgrade).Required();
}

// Shows each upgrade as bought or for sale by its saved flag. The handlers keep references to the
// provider and the analytics service, so both have to outlive the panel's subscriptions.
void PurchasableUpgradesPanel::Setup(PurchasableUpgradesProvider& provider, IAnalyticsService& analytics) {
    _analyticsService = &analytics;
    const auto setup = [this](const Ref<PurchasableUpgradeButton>& button, bool bought, std::function<void()> set) {
        bought ? button->ShowBoughtView() : button->ShowBuyView();
        // Setup may run more than once. Without this, a second run would leave two handlers, and
        // one purchase would send its analytics event twice.
        button->SuccessfullyBoughtItemEvent.Unsubscribe(this);
        button->SuccessfullyBoughtItemEvent.Subscribe(this, [this, set](const GameProductData& item) {
            set();
            _analyticsService->SendEvent(PurchasableUpgradeUnlockedAnalyticsEvent(item.Name()));
        });
    };
    // Each setter runs only when its button reports a purchase: it records the unlock, and the
    // analytics event follows.
    setup(_secondDashChargeUpgrade, provider.SecondDashCharge(), [&provider] { provider.SetSecondDashCharge(true); });
    setup(_dashCooldownReductionUpgrade, provider.DashCooldownReduction(),
          [&provider] { provider.SetDashCooldownReduction(true); });
    setup(_extraLevelUpOptionUpgrade, provider.AdditionalLevelUpOption(),
          [&provider] { provider.SetAdditionalLevelUpOption(true); });
    setup(_extraLifeUpgrade, provider.ExtraLife(), [&provider] { provider.SetExtraLife(true); });
}

void UpgradeScreenMobileView::Describe(Fields& fields) {
    fields("backButton", _backButton).Required();
    fields("upgradeButton", _upgradeButton).Required();
    fields("keyRouletteButton", _keyRouletteButton).Required();
    fields("purchasableUpgradesButton", _purchasableUpgradesButton).Required();
    fields("statUpgradeController", _statUpgradeController).Required();
    fields("rouletteView", _rouletteView).Required();
    fields("metaUpgradeLevelView", _metaUpgradeLevelView).Required();
    fields("root", _root).Required();
    fields("upgradeLevelStatsDisplay", _upgradeLevelStatsDisplay).Required();
    fields("statUpgrades", _statUpgrades);
    fields("upgradeButtonMask", _upgradeButtonMask);
    fields("rouletteButtonMask", _rouletteButtonMask);
    fields("backButtonMask", _backButtonMask);
    fields("purchasableUpgradesPanel", _purchasableUpgradesPanel).Required();
}

void UpgradeScreenMobileView::Inject(Container& services) {
    services.Inject(_rewardViewModel, _masks, _storage, _analytics, _roulette, _costs, _drops, _stateMachine);
}

// The handlers ask for ViewModel() at the moment of the click, not here, because the view's own
// model is not made until Start. The button masks are optional and are told after the view model
// has acted.
void UpgradeScreenMobileView::Awake() {
    _root->SetActive(false);
    _rouletteView->ForceHide();
    _backButton->OnClick.Subscribe(this, [this] { Back(); });
    _upgradeButton->OnButtonClickEvent.Subscribe(this, [this] {
        ViewModel().Upgrade();
        if (_upgradeButtonMask) _upgradeButtonMask->TriggerAction();
    });
    _keyRouletteButton->ButtonClickedEvent.Subscribe(this, [this] {
        ViewModel().KeyRoulette();
        if (_rouletteButtonMask) _rouletteButtonMask->TriggerAction();
    });
}

// The masks are published in either case, and may be null. With a view model already set, nothing
// more is done here: Initialize is left to whoever set it.
void UpgradeScreenMobileView::Start() {
    _masks->UpgradePanelUpgradeButtonMask = _upgradeButtonMask;
    _masks->UpgradePanelRouletteButtonMask = _rouletteButtonMask;
    _masks->UpgradePanelBackButtonMask = _backButtonMask;
    if (HasViewModel()) return;
    // No menu state leads here: the screen is its own, and shows at once.
    _ownModel =
        std::make_unique<UpgradeScreenViewModel>(*_storage, *_analytics, *_roulette, *_costs, *_drops, *_stateMachine);
    // The order matters: Initialize reads ViewModel(), and its subscriptions have to be in place
    // before Show is called on the model.
    SetViewModel(*_ownModel);
    Initialize();
    _ownModel->Show();
}

// Only the view's own model is let go here. One that was set from outside needs a call to Dispose
// from outside.
void UpgradeScreenMobileView::OnDestroy() {
    if (_ownModel) Dispose();
}

void UpgradeScreenMobileView::Initialize() {
    UpgradeScreenViewModel& model = ViewModel();
    model.OnShowRequestedEvent.Subscribe(this, [this] { Show(); });
    model.OnHideRequestedEvent.Subscribe(this, [this] { Hide(); });
    model.OnUpgradedEvent.Subscribe(this, &UpgradeScreenMobileView::OnUpgraded);
    // Spin takes its own AssetRef to the reward, as it goes on long after the event has returned.
    // The reward arrives const, hence the cast.
    model.OnRouletteEvent.Subscribe(this, [this](const BaseRouletteRewardItem& reward) {
        StartRoutine(Spin(const_cast<BaseRouletteRewardItem&>(reward)));
    });
    _purchasableUpgradesPanel->Setup(_storage->PurchasableUpgrades(), model.AnalyticsService);
}

void UpgradeScreenMobileView::Dispose() {
    if (!HasViewModel()) return;
    UpgradeScreenViewModel& model = ViewModel();
    model.OnShowRequestedEvent.Unsubscribe(this);
    model.OnHideRequestedEvent.Unsubscribe(this);
    model.OnUpgradedEvent.Unsubscribe(this);
    // The spin's handler stays as it was, with the view model that outlives it.
    if (_ownModel) model.OnRouletteEvent.Unsubscribe(this);
}

void UpgradeScreenMobileView::Back() {
    ViewModel().Close();
    // Its own view model is in no state that the menu leaves.
    if (_ownModel) _ownModel->Hide();
}

void UpgradeScreenMobileView::DeactivateUpgradeButton() const {
    _upgradeButton->Deactivate();
}

void UpgradeScreenMobileView::DeactivateKeyRouletteButton() const {
    _keyRouletteButton->Deactivate();
}

// Everything is filled in before the root is switched on, so the screen never appears with the
// values of its last visit.
void UpgradeScreenMobileView::Show() const {
    UpdateUpgradeButton();
    UpdateKeyRouletteButton();
    _statUpgradeController->Setup();
    _metaUpgradeLevelView->SetLevel(ViewModel().UpgradeNum);
    UpdateBonuses();
    _root->SetActive(true);
}

// Three states: no upgrade left hides the price, one that costs too much shows it on a disabled
// button, and one within reach enables the button.
void UpgradeScreenMobileView::UpdateUpgradeButton() const {
    const UpgradeScreenViewModel& model = ViewModel();
    if (!model.HasUpgrade) return DeactivateUpgradeButton();
    // The tag after the number is rich text that puts a sprite in the line: a cost of 120 gives
    // "120<sprite=2>".
    _upgradeButton->SetPrice(Format("{0}<sprite=2>", model.UpgradeCost));
    model.CanAfford ? _upgradeButton->Enable() : _upgradeButton->Disable();
}

void UpgradeScreenMobileView::UpdateKeyRouletteButton() const {
    const UpgradeScreenViewModel& model = ViewModel();
    if (!model.RouletteUnlocked) return DeactivateKeyRouletteButton();
    // Comes before Enable, which relies on the free or paid state that is stored here.
    _keyRouletteButton->UpdateView(model.KeyRouletteCost);
    model.CanKeyRoulette ? _keyRouletteButton->Enable() : _keyRouletteButton->Disable();
}

void UpgradeScreenMobileView::UpdateBonuses() const {
    _upgradeLevelStatsDisplay->UpdateStats(_statUpgrades);
}

// Starts the highlight for a stat that has already risen. The upgrade count is renewed at once,
// while the list of bonuses waits for OnSelectionFinished, so that it does not reveal the stat
// early.
void UpgradeScreenMobileView::OnUpgraded(const StatUpgradeData& stat) {
    _backButton->SetInteractable(false);
    // Has to come before ShowSelectionAnimation, which raises the event within the call when the
    // stat has no icon. Subscribed afterwards, the screen would wait for an event already gone and
    // stay locked.
    _statUpgradeController->OnSelectionAnimationFinishEvent.Subscribe(this,
                                                                      &UpgradeScreenMobileView::OnSelectionFinished);
    DeactivateUpgradeButton();
    DeactivateKeyRouletteButton();
    _purchasableUpgradesButton->SetInteractable(false);
    _metaUpgradeLevelView->SetLevel(ViewModel().UpgradeNum);
    _statUpgradeController->ShowSelectionAnimation(stat);
}

// Pairs with OnUpgraded: the subscription lasts for one highlight, so a repeated upgrade does not
// pile up handlers.
void UpgradeScreenMobileView::OnSelectionFinished() {
    // The view model finishes first, so the refreshes below read its state after the upgrade. They
    // decide whether each button comes back, as the upgrade may have been the last or the money
    // may be spent.
    ViewModel().FinishUpgrade();
    _statUpgradeController->OnSelectionAnimationFinishEvent.Unsubscribe(this);
    _backButton->SetInteractable(true);
    UpdateBonuses();
    UpdateUpgradeButton();
    UpdateKeyRouletteButton();
    _purchasableUpgradesButton->SetInteractable(true);
}

// Plays one spin from start to end: the stats turn away, the roulette turns in, runs to the prize
// and turns away, and the stats return. The prize is settled before this begins; the animation
// only leads to it.
Routine UpgradeScreenMobileView::Spin(AssetRef<BaseRouletteRewardItem> won) {
    _backButton->SetInteractable(false);
    DeactivateUpgradeButton();
    DeactivateKeyRouletteButton();
    _purchasableUpgradesButton->SetInteractable(false);
    co_await _statUpgradeController->RotateAllIconsBack();

    // The swap falls at the moment when the icons are turned edge on and have no width, so the
    // change of one row for the other is not seen.
    _statUpgradeController->ForceHide();
    _rouletteView->ForceSetRotate();
    _rouletteView->ForceShow();
    co_await _rouletteView->RotateItemsToFront();
    co_await _rouletteView->ShowSelectionAnimation(won);
    // Only currency opens the reward screen. The call is not awaited, so the roulette begins to
    // turn away at once. An upgrade is a different type, for which the cast gives null, and it is
    // granted further down.
    if (const auto* currency = dynamic_cast<const CurrencyRouletteReward*>(won.Get()))
        _rewardViewModel->ShowReward(CurrencyReward{currency->Currency(), float(currency->Amount())}, nullptr);
    co_await _rouletteView->RotateItemsToBack();

    _rouletteView->ForceHide();
    // Sets the width to zero before the row is shown, so the turn to the front begins from nothing
    // and not from a full-size icon.
    _statUpgradeController->ForceSetRotate();
    _statUpgradeController->ForceShw();
    co_await _statUpgradeController->RotateAllIconsFront();
    // Waits until the stats face the front again, because the highlight of an upgrade runs over
    // that row.
    if (dynamic_cast<const UpgradeRouletteReward*>(won.Get())) ViewModel().FreeUpgrade();

    _upgradeButton->Enable();
    _keyRouletteButton->Activate();
    _purchasableUpgradesButton->SetInteractable(true);
    // The two refreshes have the last word over the plain enabling above: a button that the view
    // model does not allow is disabled again in the same step.
    UpdateUpgradeButton();
    UpdateKeyRouletteButton();
    _backButton->SetInteractable(true);
}

} // namespace dravelund
