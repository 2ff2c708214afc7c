#pragma once

#include "app/localisation/localized_text.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/menu/widgets/menu_widgets.h"

namespace dravelund {

class CurrencyToStringSo;
class GameProductData;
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
    Ref<LocalizedText> _changeLabel, _maxValueLabel; // {0} → {1}, and {0}
    Ref<Label> _priceLabel;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    AssetRef<GameProductData> _item;
};

} // namespace dravelund
