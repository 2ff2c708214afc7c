#include "ui/menu/stockpile/reward_stockpile_widgets.h"

#include "app/storage/i_storage_service.h"
#include "app/storage/providers/simple_providers.h"
#include "app/storage/records/user_records.h"
#include "app/storage/storage_service.h"
#include "app/storage/user_data/data_saver.h"
#include "app/storage/wallet/currency_to_string_so.h"
#include "app/storage/wallet/purchasers.h"
#include "app/storage/wallet/wallet_provider.h"
#include "app/widgets/image_sheet_animator.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "meta/progression/stockpile/reward_stockpile_service.h"
#include "ui/menu/shop/product_data.h"

#include <algorithm>
#include <cmath>

namespace dravelund {

void RewardStockpileCollectText::Set(std::string value) {
    _value = std::move(value);
    UpdateValue();
}

void RewardStockpileButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("collectButton", _collectButton).Required();
    fields("collectButtonLabel", _collectButtonLabel).Required();
    fields("stockpiledText", _stockpiledText).Required();
    fields("timerText", _timerText).Required();
    fields("coins", _coins);
    fields("fallingCoin", _fallingCoin).Required();
    fields("fallingCoinStartPosition", _fallingCoinStartPosition).Required();
    fields("fallingCoinAnimation", _fallingCoinAnimation);
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("lockedView", _lockedView);
}

void RewardStockpileButton::Initialize(IRewardStockpileService& rewardStockpileService,
                                       IStorageService& storageService) {
    _service = &rewardStockpileService;
    _storage = &storageService;
}

void RewardStockpileButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnClickEvent.Raise(); });
    _collectButton->OnClick.Subscribe(this, [this] { OnClickEvent.Raise(); });
}

void RewardStockpileButton::OnEnable() {
    StartRoutine(SubscribeWhenGiven());
}

void RewardStockpileButton::OnDisable() {
    if (_service) _service->ChangedEvent.Unsubscribe(this);
    _timer.Stop();
}

void RewardStockpileButton::OnDestroy() {
    OnDisable();
}

Routine RewardStockpileButton::SubscribeWhenGiven() {
    while (!_service)
        co_await NextFrame();
    _service->ChangedEvent.Subscribe(this, [this] {
        Refresh();
        RestartTimer();
    });
    RestartTimer();
}

void RewardStockpileButton::RestartTimer() {
    _timer.Stop();
    _timer = StartRoutine(Timer());
}

void RewardStockpileButton::Refresh() {
    _collectButton->GetObject().SetActive(_service->FilledAmount() >= 1);
    const bool noAds = _storage->User().Data().IapStorageData.DidBuyDisableAds;
    const int amount = noAds ? _service->AmountWithAd() : _service->StockpiledAmount();
    const std::string gold = _currencyToStringSo->GenerateString(CurrencyEnum::Gold, amount);
    _collectButtonLabel->SetText("+" + gold);
    _stockpiledText->SetText(gold);
    ShowCoins(_service->FilledAmount());
}

Routine RewardStockpileButton::Timer() {
    while (!_service)
        co_await NextFrame();
    Refresh();
    if (_service->FilledAmount() >= 1) {
        _timerText->SetText("MAX");
        co_return;
    }
    const double left = (_service->GetTimeOfNextGain() - DateTime::UtcNow()).TotalSeconds();
    for (int seconds = std::max(0, static_cast<int>(left)); seconds >= 0; --seconds) {
        _timerText->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
        co_await WaitForSeconds(1);
    }
}

bool RewardStockpileButton::IsShown(int coin) const {
    return _coins[coin] && _coins[coin]->ActiveSelf();
}

void RewardStockpileButton::HideCoinsFrom(int first) const {
    for (size_t i = first; i < _coins.size(); ++i)
        if (_coins[i]) _coins[i]->SetActive(false);
}

void RewardStockpileButton::ShowCoins(float fill) {
    const int count = static_cast<int>(_coins.size());
    const int lit = std::clamp(static_cast<int>(std::floor(std::clamp(fill, 0.f, 1.f) * count)), 0, count);
    if (lit == 0) return HideCoinsFrom(0);
    // A row that shrank, after a capacity upgrade, loses its last coins.
    if (IsShown(lit - 1)) return HideCoinsFrom(lit);
    HideCoinsFrom(0);
    for (int i = 0; i < lit - 1; ++i)
        if (_coins[i]) _coins[i]->SetActive(true);
    _falling.Stop();
    _falling = StartRoutine(DropCoin(lit - 1));
}

Routine RewardStockpileButton::DropCoin(int index) {
    GameObject& coin = _fallingCoin->GetObject();
    coin.SetActive(true);
    if (_fallingCoinAnimation) _fallingCoin->Play(_fallingCoinAnimation);
    const Vec3 start = _fallingCoinStartPosition->Position();
    const Vec3 target = _coins[index] ? _coins[index]->GetTransform().Position() : start;
    for (float t = 0; t < 1;) {
        t += Time::Delta();
        coin.GetTransform().SetPosition(start + (target - start) * std::min(t, 1.f));
        co_await NextFrame();
    }
    coin.SetActive(false);
    if (_coins[index]) _coins[index]->SetActive(true);
}

void RewardStockpileUpgradeButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("buyView", _buyView).Required();
    fields("maxView", _maxView).Required();
    fields("changeLabel", _changeLabel).Required();
    fields("maxValueLabel", _maxValueLabel).Required();
    fields("priceLabel", _priceLabel).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
}

void RewardStockpileUpgradeButton::Awake() {
    _button->OnClick.Subscribe(this, &RewardStockpileUpgradeButton::Buy);
}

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

void RewardStockpileUpgradeButton::ShowMaxView(int currentValue) {
    _item = {};
    _buyView->SetActive(false);
    _maxView->SetActive(true);
    _button->SetInteractable(false);
    _maxValueLabel->SetTextValue(_currencyToStringSo->GenerateString(CurrencyEnum::Gold, currentValue));
}

void RewardStockpileUpgradeButton::ShowBuyView() {
    _buyView->SetActive(true);
    _maxView->SetActive(false);
    CheckAffordability();
}

void RewardStockpileUpgradeButton::SetupChangeLabel(int currentValue, int newValue) const {
    _changeLabel->SetTextValue(_currencyToStringSo->GenerateString(CurrencyEnum::Gold, currentValue),
                               _currencyToStringSo->GenerateString(CurrencyEnum::Gold, newValue));
}

void RewardStockpileUpgradeButton::SetupPriceLabel() const {
    if (_item) _priceLabel->SetText(_currencyToStringSo->GenerateString(_item->Currency, _item->Price()));
}

void RewardStockpileUpgradeButton::SetItem(AssetRef<GameProductData> item) {
    _item = std::move(item);
    SetupPriceLabel();
    CheckAffordability();
}

void RewardStockpileUpgradeButton::CheckAffordability() const {
    if (_item) _button->SetInteractable(StorageService::Instance().Wallet().CanAfford(*_item));
}

void RewardStockpileUpgradeButton::Buy() {
    if (_item && DataSaver::Purchaser().TryMakingPurchase(*_item)) SuccessfullyBoughtItemEvent.Raise();
}

} // namespace dravelund
