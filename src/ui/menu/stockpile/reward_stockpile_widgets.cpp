/*
 * Shows the gold stockpile in the menu and lets the player collect from it and upgrade it. The hub
 * button and the shop panel hold no amounts of their own: both read IRewardStockpileService,
 * handed over through Initialize, and redraw when its ChangedEvent is raised. Either may be
 * enabled before that call, so both can wait for their service. The upgrade buttons know nothing
 * of the service; they make the purchase and raise an event, on which the panel raises the level
 * and fills the button anew. Routines run the countdown, the falling coin and the collect
 * animation, and their handles keep a second one from running alongside.
 */
#include "ui/menu/stockpile/reward_stockpile_widgets.h"

#include "commerce/monetisation/ads/ad_placements.h"
#include "commerce/monetisation/ads/ad_reward_needed_sender_component.h"
#include "commerce/monetisation/ads/i_ads_service.h"
#include "commerce/shop/product_data.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "kit/animation/image_sheet_animator.h"
#include "kit/audio/audio_manager.h"
#include "meta/stockpile/reward_stockpile_configuration.h"
#include "meta/stockpile/reward_stockpile_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/user_data/data_saver.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/storage/wallet/purchasers.h"
#include "shell/storage/wallet/wallet_provider.h"

#include <algorithm>
#include <cmath>

namespace dravelund {

// Keeps the text before showing it, because UpdateValue takes no argument and writes whatever
// _value holds.
void RewardStockpileCollectText::Set(std::string value) {
    _value = std::move(value);
    UpdateValue();
}

// The fields not marked Required may be left out. The code tests the animation before use, and
// single entries of the coin row may be empty too.
void RewardStockpileButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("collectButton", _collectButton).Required();
    fields("collectButtonLabel", _collectButtonLabel).Required();
    fields("stockpiledText", _stockpiledText).Required();
    fields("timerText", _timerText).Required();
    fields("fullText", _fullText).Required();
    fields("coins", _coins);
    fields("fallingCoin", _fallingCoin).Required();
    fields("fallingCoinStartPosition", _fallingCoinStartPosition).Required();
    fields("fallingCoinAnimation", _fallingCoinAnimation);
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("lockedView", _lockedView);
}

// Sets both pointers in one go, with no wait between them, so the routines need to test only
// _service before they use _storage as well.
void RewardStockpileButton::Initialize(IRewardStockpileService& rewardStockpileService,
                                       IStorageService& storageService) {
    _service = &rewardStockpileService;
    _storage = &storageService;
}

void RewardStockpileButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnClickEvent.Raise(); });
    _collectButton->OnClick.Subscribe(this, [this] { OnClickEvent.Raise(); });
}

// Enabling can come before Initialize, so subscribing is left to a routine that waits for the
// service.
void RewardStockpileButton::OnEnable() {
    StartRoutine(SubscribeWhenGiven());
}

// Without a service there was nothing to subscribe to. Stopping the timer lets the next enabling
// start a fresh countdown from the current time.
void RewardStockpileButton::OnDisable() {
    if (_service) _service->ChangedEvent.Unsubscribe(this);
    _timer.Stop();
}

void RewardStockpileButton::OnDestroy() {
    OnDisable();
}

// Looks once per frame until Initialize has run. From then on each change of the stockpile redraws
// the button and restarts the countdown, as the time of the next gain may have moved.
Routine RewardStockpileButton::SubscribeWhenGiven() {
    while (!_service)
        co_await NextFrame();
    _service->ChangedEvent.Subscribe(this, [this] {
        Refresh();
        RestartTimer();
    });
    RestartTimer();
}

// Stops the old countdown first, or two routines would write to the same label in turn.
void RewardStockpileButton::RestartTimer() {
    _timer.Stop();
    _timer = StartRoutine(Timer());
}

void RewardStockpileButton::Refresh() {
    // The collect button appears at a full stockpile. Below that the amount is still shown in
    // _stockpiledText.
    _collectButton->GetObject().SetActive(_service->FilledAmount() >= 1);
    const bool noAds = _storage->User().Data().IapStorageData.DidBuyDisableAds;
    // Once the ads are bought off, both labels show the amount that otherwise takes an ad.
    const int amount = noAds ? _service->AmountWithAd() : _service->StockpiledAmount();
    const std::string gold = _currencyToStringSo->GenerateString(CurrencyEnum::Gold, amount);
    _collectButtonLabel->SetText("+" + gold);
    _stockpiledText->SetText(gold);
    ShowCoins(_service->FilledAmount());
}

// Redraws, then counts down to the next gain, or shows the full text and ends when nothing more
// can be gained. It doesn't start over at zero: the ChangedEvent handler does that through
// RestartTimer.
Routine RewardStockpileButton::Timer() {
    while (!_service)
        co_await NextFrame();
    Refresh();
    if (_service->FilledAmount() >= 1) {
        _timerText->SetText(_fullText.GetString());
        co_return;
    }
    const double left = (_service->GetTimeOfNextGain() - DateTime::UtcNow()).TotalSeconds();
    // The fraction is cut off and a time already past counts as zero. With 2.7 seconds left the
    // label shows 2, 1 and 0, a second each, and then stays at 0.
    for (int seconds = std::max(0, static_cast<int>(left)); seconds >= 0; --seconds) {
        _timerText->SetText(ClockText(seconds, ClockParts::MinutesAndSeconds));
        co_await WaitForSeconds(1);
    }
}

bool RewardStockpileButton::IsShown(int coin) const {
    return _coins[coin] && _coins[coin]->ActiveSelf();
}

// Starts at the given index and runs to the end of the row, so an index equal to the row's size
// hides nothing.
void RewardStockpileButton::HideCoinsFrom(int first) const {
    for (size_t i = first; i < _coins.size(); ++i)
        if (_coins[i]) _coins[i]->SetActive(false);
}

// Compares the wanted number of coins with what is lit now, and drops a coin only when the last
// wanted one is still dark. The coin row itself is the memory of what was shown before.
void RewardStockpileButton::ShowCoins(float fill) {
    const int count = static_cast<int>(_coins.size());
    // With five coins, a fill of 0.5 gives 2.5 and so two coins, and a fill of 1 gives all five.
    // An empty row gives 0 and leaves on the next line, before lit - 1 could become a negative
    // index.
    const int lit = std::clamp(static_cast<int>(std::floor(std::clamp(fill, 0.f, 1.f) * count)), 0, count);
    if (lit == 0) return HideCoinsFrom(0);
    // A row that shrank, after a capacity upgrade, loses its last coins.
    if (IsShown(lit - 1)) return HideCoinsFrom(lit);
    // For three coins, the first two light at once and index 2 is left to DropCoin. It stays dark
    // until the coin lands, so IsShown tells a finished fall from an unfinished one.
    HideCoinsFrom(0);
    for (int i = 0; i < lit - 1; ++i)
        if (_coins[i]) _coins[i]->SetActive(true);
    // There is one falling coin image, so a fall still under way has to end before the next one
    // moves it.
    _falling.Stop();
    _falling = StartRoutine(DropCoin(lit - 1));
}

// Moves the falling image in a straight line to the coin's place, then hides it and lights the
// real coin there. Both ends are read once, at the start. If the row's entry is empty, the target
// is the start and the image stays where it is.
Routine RewardStockpileButton::DropCoin(int index) {
    GameObject& coin = _fallingCoin->GetObject();
    coin.SetActive(true);
    if (_fallingCoinAnimation) _fallingCoin->Play(_fallingCoinAnimation);
    const Vec3 start = _fallingCoinStartPosition->Position();
    const Vec3 target = _coins[index] ? _coins[index]->GetTransform().Position() : start;
    for (float t = 0; t < 1;) {
        t += Time::Delta();
        // The last step may carry t past 1, say to 1.01; the limit makes the coin stop on its
        // target and not beyond it.
        coin.GetTransform().SetPosition(start + (target - start) * std::min(t, 1.f));
        co_await NextFrame();
    }
    coin.SetActive(false);
    if (_coins[index]) _coins[index]->SetActive(true);
}

// All of these are Required, and the methods below use them without testing for null. The product
// isn't among them: it comes at run time through SetItem.
void RewardStockpileUpgradeButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("buyView", _buyView).Required();
    fields("maxView", _maxView).Required();
    fields("changeLabel", _changeLabel).Required();
    fields("maxValueLabel", _maxValueLabel).Required();
    fields("changeFormat", _changeFormat).Required();
    fields("maxValueFormat", _maxValueFormat).Required();
    fields("priceLabel", _priceLabel).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
}

void RewardStockpileUpgradeButton::Awake() {
    _changeLabel->SetLocalizationKey(_changeFormat);
    _maxValueLabel->SetLocalizationKey(_maxValueFormat);
    _button->OnClick.Subscribe(this, &RewardStockpileUpgradeButton::Buy);
}

// Follows both gold and keys, because the price is in whichever currency the product names and the
// product changes with the level.
void RewardStockpileUpgradeButton::Start() {
    WalletProvider& wallet = StorageService::Instance().Wallet();
    wallet.Gold().Subscribe(this, [this](int) { CheckAffordability(); });
    wallet.Keys().Subscribe(this, [this](int) { CheckAffordability(); });
}

void RewardStockpileUpgradeButton::OnDestroy() {
    if (!StorageService::Exists()) return; // Its wallet went with it.
    WalletProvider& wallet = StorageService::Instance().Wallet();
    wallet.Gold().Unsubscribe(this);
    wallet.Keys().Unsubscribe(this);
}

// Clearing _item comes with switching the button off: CheckAffordability does nothing without a
// product, so a later wallet change leaves the button off.
void RewardStockpileUpgradeButton::ShowMaxView(int currentValue) {
    _item = {};
    _buyView->SetActive(false);
    _maxView->SetActive(true);
    _button->SetInteractable(false);
    _maxValueLabel->SetParameters(_currencyToStringSo->GenerateString(CurrencyEnum::Gold, currentValue));
}

void RewardStockpileUpgradeButton::ShowBuyView() {
    _buyView->SetActive(true);
    _maxView->SetActive(false);
    CheckAffordability();
}

void RewardStockpileUpgradeButton::SetupChangeLabel(int currentValue, int newValue) const {
    _changeLabel->SetParameters(_currencyToStringSo->GenerateString(CurrencyEnum::Gold, currentValue),
                                _currencyToStringSo->GenerateString(CurrencyEnum::Gold, newValue));
}

// Without a product the old text stays, so this can be called before the first SetItem.
void RewardStockpileUpgradeButton::SetupPriceLabel() const {
    if (_item) _priceLabel->SetText(_currencyToStringSo->GenerateString(_item->Currency(), _item->Price()));
}

// The product is stored first, since the price label and the affordability check both read _item.
void RewardStockpileUpgradeButton::SetItem(AssetRef<GameProductData> item) {
    _item = item;
    SetupPriceLabel();
    CheckAffordability();
}

void RewardStockpileUpgradeButton::CheckAffordability() const {
    if (_item) _button->SetInteractable(StorageService::Instance().Wallet().CanAfford(*_item, 1));
}

// The event is raised after a successful purchase and at no other time. Its subscriber must raise
// the level, as nothing here does.
void RewardStockpileUpgradeButton::Buy() {
    if (_item && DataSaver::Purchaser().TryMakingPurchase(*_item)) SuccessfullyBoughtItemEvent.Raise();
}

namespace {

constexpr float CollectAnimationSeconds = 3;

} // namespace

// The four fields without Required are the skull's animation and default sprite, the sound, and
// the ad sender. Each is tested before it is used.
void RewardStockpilePanel::Describe(Fields& fields) {
    fields("normalView", _normalView).Required();
    fields("upgradesView", _upgradesView).Required();
    fields("openUpgradesMenuButton", _openUpgradesMenuButton).Required();
    fields("closeUpgradesMenuButton", _closeUpgradesMenuButton).Required();
    fields("gainUpgradeButton", _gainUpgradeButton).Required();
    fields("capacityUpgradeButton", _capacityUpgradeButton).Required();
    fields("collectAllButton", _collectAllButton).Required();
    fields("collectWithAdButton", _collectWithAdButton).Required();
    fields("collectWithMidasButton", _collectWithMidasButton).Required();
    fields("collectText", _collectText).Required();
    fields("collectWithAdText", _collectWithAdText).Required();
    fields("collectWithMidasText", _collectWithMidasText).Required();
    fields("collectWithAdAvailableAdView", _collectWithAdAvailableAdView).Required();
    fields("defaultButtonsGroup", _defaultButtonsGroup).Required();
    fields("midasButtonsGroup", _midasButtonsGroup).Required();
    fields("coinsRoot", _coinsRoot).Required();
    fields("minPos", _minPos).Required();
    fields("maxPos", _maxPos).Required();
    fields("skullImage", _skullImage).Required();
    fields("skullAnimation", _skullAnimation);
    fields("skullDefaultSprite", _skullDefaultSprite);
    fields("collectStockpileAudioClip", _collectStockpileAudioClip);
    fields("adRewardNeededSenderComponent", _adRewardNeededSenderComponent);
    fields("currencyToStringSo", _currencyToStringSo).Required();
}

void RewardStockpilePanel::Inject(Container& services) {
    services.Inject(_ads, _storage);
}

// Applies the present state as well as subscribing, since the ads may have been bought off before
// this panel existed.
void RewardStockpilePanel::Start() {
    _storage->User().Data().IapStorageData.DisableAdsBoughtEvent.Subscribe(this, [this] { ApplyAdStatus(); });
    ApplyAdStatus();
}

// The storage comes from Inject, so a panel destroyed before that has nothing to unsubscribe from.
void RewardStockpilePanel::OnDestroy() {
    OnDisable();
    if (_storage) _storage->User().Data().IapStorageData.DisableAdsBoughtEvent.Unsubscribe(this);
}

// Exactly one of the two button groups is shown, and the choice can change while the shop is open,
// through DisableAdsBoughtEvent.
void RewardStockpilePanel::ApplyAdStatus() const {
    const bool noAds = AdsBoughtOff();
    _midasButtonsGroup->SetActive(noAds);
    _defaultButtonsGroup->SetActive(!noAds);
    if (!noAds && _adRewardNeededSenderComponent) _adRewardNeededSenderComponent->EnableSend();
}

bool RewardStockpilePanel::AdsBoughtOff() const {
    return _storage->User().Data().IapStorageData.DidBuyDisableAds;
}

// Needs Inject to have run, because an enabled panel is refreshed at the end and that reads _ads.
// The service is stored first, as both Setup methods take their levels and configuration from it.
void RewardStockpilePanel::Initialize(IRewardStockpileService& rewardStockpileService) {
    _service = &rewardStockpileService;
    SetupGainButton();
    SetupCapacityButton();
    // The product has been paid for by now. The level goes up before the button is set up, so that
    // the button offers the level after the one just bought.
    _gainUpgradeButton->SuccessfullyBoughtItemEvent.Subscribe(this, [this] {
        _service->UpgradeGainLevel();
        SetupGainButton();
    });
    _capacityUpgradeButton->SuccessfullyBoughtItemEvent.Subscribe(this, [this] {
        _service->UpgradeCapacityLevel();
        SetupCapacityButton();
    });
    _collectAllButton->OnClick.Subscribe(this, [this] { Collect(false); });
    _collectWithAdButton->OnClick.Subscribe(this, &RewardStockpilePanel::CollectWithAd);
    _collectWithMidasButton->OnClick.Subscribe(this, [this] { Collect(true); });
    _openUpgradesMenuButton->OnClick.Subscribe(this, [this] { ShowUpgrades(true); });
    _closeUpgradesMenuButton->OnClick.Subscribe(this, [this] { ShowUpgrades(false); });
    ShowUpgrades(false);
    // The panel may have been enabled before it had a stockpile to follow.
    if (IsActiveAndEnabled()) OnEnable();
}

void RewardStockpilePanel::ShowUpgrades(bool upgrades) const {
    _upgradesView->SetActive(upgrades);
    _normalView->SetActive(!upgrades);
}

void RewardStockpilePanel::OnEnable() {
    if (!_service) return;
    // Initialize calls this method too, on a panel that is already enabled. Unsubscribing first
    // keeps it at one subscription however often it runs.
    _service->ChangedEvent.Unsubscribe(this);
    _service->ChangedEvent.Subscribe(this, &RewardStockpilePanel::Refresh);
    Refresh();
}

void RewardStockpilePanel::OnDisable() {
    if (_service) _service->ChangedEvent.Unsubscribe(this);
}

void RewardStockpilePanel::Refresh() {
    ShowProgress(_service->FilledAmount());
    UpdateCollectButtons();
}

// The ad and midas labels show the same amount, since both buttons end in Collect(true). An empty
// stockpile switches off all three buttons, and the ad button needs a loaded ad besides.
void RewardStockpilePanel::UpdateCollectButtons() const {
    const auto gold = [this](int amount) { return _currencyToStringSo->GenerateString(CurrencyEnum::Gold, amount); };
    _collectText->Set(gold(_service->StockpiledAmount()));
    _collectWithAdText->Set(gold(_service->AmountWithAd()));
    _collectWithMidasText->Set(gold(_service->AmountWithAd()));
    const bool any = _service->StockpiledAmount() > 0;
    const bool adReady = _ads->IsRewardedAdReady().Value();
    _collectAllButton->SetInteractable(any);
    _collectWithMidasButton->SetInteractable(any);
    _collectWithAdButton->SetInteractable(any && adReady);
    _collectWithAdAvailableAdView->SetActive(any && adReady);
}

void RewardStockpilePanel::CollectWithAd() {
    // Asked again at the click, because the ad's state may have changed since the buttons were
    // last updated.
    if (!_ads->IsRewardedAdReady().Value()) return;
    // The ad answers later, perhaps after the shop is gone.
    _ads->ShowReward(
        [self = Ref<RewardStockpilePanel>(*this)] {
            if (self) self->Collect(true);
        },
        nullptr, RewardedAdPlacements::STOCKPILE_MLT);
}

void RewardStockpilePanel::Collect(bool doubled) {
    // Keeps Refresh out while the stockpile is being emptied. The buttons are updated once below,
    // and _fill is left for the end of the animation.
    _service->ChangedEvent.Unsubscribe(this);
    _service->CollectRewards(doubled);
    // An ad's answer can reach a disabled panel. OnDisable has already ended the subscription
    // then, and OnEnable will renew it.
    if (IsActiveAndEnabled()) _service->ChangedEvent.Subscribe(this, &RewardStockpilePanel::Refresh);
    UpdateCollectButtons();
    // Collecting again during the animation lets the running one go on rather than starting it
    // over.
    if (!_collecting.IsRunning() && IsActiveAndEnabled()) _collecting = StartRoutine(CollectAnimation());
}

// Changes that arrive during the collect animation are passed over; the animation reads the
// current fill itself when it ends.
void RewardStockpilePanel::ShowProgress(float fill) {
    if (_collecting.IsRunning()) return;
    _fill = std::clamp(fill, 0.f, 1.f);
}

// Leaves the coins alone while CollectAnimation moves them, or the two would set different
// positions in the same frame.
void RewardStockpilePanel::LateUpdate() {
    if (_collecting.IsRunning()) return;
    const Vec3 from = _minPos->Position(), to = _maxPos->Position();
    _coinsRoot->SetPosition(from + (to - from) * _fill);
}

// Lets the coins sink from where they stand to the empty end of the bar, then returns to the fill
// the service reports by that time.
Routine RewardStockpilePanel::CollectAnimation() {
    if (_collectStockpileAudioClip) AudioManager::PlayAudioClip(_collectStockpileAudioClip);
    if (_skullAnimation) _skullImage->Play(_skullAnimation);
    const Vec3 from = _minPos->Position(), to = _maxPos->Position();
    const float span = glm::distance(from, to);
    // Turns the position into a share of the bar. Coins at 100 on a bar from 0 to 200 give 0.5. A
    // bar whose ends coincide would divide by zero, so it counts as empty.
    const float start = span > 0 ? glm::distance(_coinsRoot->Position(), from) / span : 0;
    for (float t = 0; t < CollectAnimationSeconds;) {
        t += Time::Delta();
        const float a = std::min(t, CollectAnimationSeconds) / CollectAnimationSeconds;
        // With a start of 0.5, half of the three seconds gives a = 0.5 and a share of 0.25, and
        // the end gives 0. The emptying takes three seconds from any height.
        _coinsRoot->SetPosition(from + (to - from) * std::clamp((1 - a) * start, 0.f, 1.f));
        co_await NextFrame();
    }
    // Set before the routine ends, so LateUpdate finds the new fill as soon as it takes over
    // again.
    _fill = std::clamp(_service->FilledAmount(), 0.f, 1.f);
    _skullImage->Stop();
    if (_skullDefaultSprite) _skullImage->SetSprite(_skullDefaultSprite);
}

namespace {

// A track's button: its last value, or the change that its next level brings and that level's price.
template <class Value, class Item>
void SetupTrack(RewardStockpileUpgradeButton& button, int level, int last, Value value, Item item) {
    if (level >= last) return button.ShowMaxView(value(level));
    button.ShowBuyView();
    button.SetupChangeLabel(value(level), value(level + 1));
    button.SetItem(item(level + 1));
}

} // namespace

// Runs at Initialize and after each gain purchase, reading the level from the service each time,
// so it must follow UpgradeGainLevel.
void RewardStockpilePanel::SetupGainButton() const {
    const RewardStockpileConfiguration& config = _service->Configuration();
    SetupTrack(
        *_gainUpgradeButton, _service->GainLevel(), config.GetMaxGainLevel(),
        [&](int level) { return config.GetGainValue(level); },
        [&](int level) { return config.GetGainPurchasableItem(level); });
}

void RewardStockpilePanel::SetupCapacityButton() const {
    const RewardStockpileConfiguration& config = _service->Configuration();
    SetupTrack(
        *_capacityUpgradeButton, _service->CapacityLevel(), config.GetMaxCapacityLevel(),
        [&](int level) { return config.GetCapacityValue(level); },
        [&](int level) { return config.GetCapacityPurchasableItem(level); });
}

} // namespace dravelund
