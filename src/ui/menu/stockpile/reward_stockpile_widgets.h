#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/localisation/localized_text.h"
#include "ui/menu/widgets/menu_widgets.h"

namespace dravelund {

class AdRewardNeededSenderComponent;
class AudioClipData;
class CurrencyToStringSo;
class GameProductData;
class IAdsService;
class ImageSheetAnimator;
class IRewardStockpileService;
class IStorageService;
class SheetAnimationSo;

// A collect button's label: one argument, kept so that a change of language shows it again.
class RewardStockpileCollectText : public LocalizedText {
public:
    void Set(std::string value);
    void UpdateValue() override { SetTextValue(_value); }

private:
    std::string _value;
};

// On the hub: how full the stockpile is as a row of coins, the time to the next gain and the gold waiting.
class RewardStockpileButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(IRewardStockpileService& rewardStockpileService, IStorageService& storageService);
    const LockedView& GetLockedView() const { return _lockedView; }
    // Lights the first ⌊fill × coins⌋ coins, the last of a new row arriving as a falling coin.
    void ShowCoins(float fill);

    Event<> OnClickEvent;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Refresh();
    void RestartTimer();
    Routine SubscribeWhenGiven();
    Routine Timer();
    Routine DropCoin(int index);
    bool IsShown(int coin) const;
    void HideCoinsFrom(int first) const;

    Ref<Button> _button, _collectButton;
    Ref<Label> _collectButtonLabel, _stockpiledText, _timerText;
    LocalizationKey _fullText; // Where the countdown stands once the stockpile is full.
    std::vector<Ref<GameObject>> _coins;
    Ref<ImageSheetAnimator> _fallingCoin; // Its image is the falling coin.
    Ref<Transform> _fallingCoinStartPosition;
    AssetRef<SheetAnimationSo> _fallingCoinAnimation;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    LockedView _lockedView;
    IRewardStockpileService* _service = nullptr;
    IStorageService* _storage = nullptr;
    RoutineHandle _timer, _falling;
};

// Buys the next level of one of the stockpile's tracks, or shows that the track is at its last.
class RewardStockpileUpgradeButton : public Component {
public:
    void Describe(Fields& fields) override;

    // Clears the product, so that no wallet change makes the button usable again.
    void ShowMaxView(int currentValue);
    void ShowBuyView();
    void SetupChangeLabel(int currentValue, int newValue) const;
    void SetupPriceLabel() const;
    void SetItem(AssetRef<GameProductData> item);

    Event<> SuccessfullyBoughtItemEvent;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void CheckAffordability() const;
    void Buy();

    Ref<Button> _button;
    Ref<GameObject> _buyView, _maxView;
    // Their values outlast the labels being hidden and a change of language.
    Ref<LocalizedTextWithParameters> _changeLabel, _maxValueLabel;
    LocalizationKey _changeFormat;   // {0}: the value now, {1}: the next level's.
    LocalizationKey _maxValueFormat; // {0}: the last level's value.
    Ref<Label> _priceLabel;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    AssetRef<GameProductData> _item;
};

// In the shop: the stockpile as a bar of coins, its three ways to collect (plain, doubled for an ad, doubled without
// one once the ads are bought off), and a second view with the upgrades of its gain and capacity.
class RewardStockpilePanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(IRewardStockpileService& rewardStockpileService);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ApplyAdStatus() const;
    void Refresh();
    void UpdateCollectButtons() const;
    void CollectWithAd();
    void Collect(bool doubled);
    void ShowProgress(float fill);
    // Places the coins once the layout has placed the bar's ends.
    void LateUpdate() override;
    Routine CollectAnimation();
    void SetupGainButton() const;
    void SetupCapacityButton() const;
    void ShowUpgrades(bool upgrades) const;
    bool AdsBoughtOff() const;

    Ref<GameObject> _normalView, _upgradesView;
    Ref<Button> _openUpgradesMenuButton, _closeUpgradesMenuButton;
    Ref<RewardStockpileUpgradeButton> _gainUpgradeButton, _capacityUpgradeButton;
    Ref<Button> _collectAllButton, _collectWithAdButton, _collectWithMidasButton;
    Ref<RewardStockpileCollectText> _collectText, _collectWithAdText, _collectWithMidasText;
    Ref<GameObject> _collectWithAdAvailableAdView, _defaultButtonsGroup, _midasButtonsGroup;
    Ref<Transform> _coinsRoot, _minPos, _maxPos;
    Ref<ImageSheetAnimator> _skullImage;
    AssetRef<SheetAnimationSo> _skullAnimation;
    AssetRef<Sprite> _skullDefaultSprite;
    AssetRef<AudioClipData> _collectStockpileAudioClip;
    Ref<AdRewardNeededSenderComponent> _adRewardNeededSenderComponent;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<IAdsService> _ads;
    Ref<IStorageService> _storage;
    IRewardStockpileService* _service = nullptr;
    RoutineHandle _collecting;
    float _fill = 0;
};

} // namespace dravelund
