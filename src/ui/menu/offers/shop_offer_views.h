#pragma once

#include "ui/menu/offers/offer_popups.h"

namespace dravelund {

class LocalizedTextWithParameters;

// The shop's entry of an offer: its price, and a bought look once it has been bought, after which its button no
// longer reacts.
class ShopOfferView : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowBoughtView();

protected:
    Ref<Button> _buyButton;
    Ref<Label> _priceLabel;
    Ref<GameObject> _boughtView, _notBoughtView;
    Ref<ImageSheetAnimator> _animator;
    AssetRef<SheetAnimationSo> _animation;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<IStorageService> _storage;
    Ref<MainMenuContext> _context;
};

// Ad removal in the shop. Once bought, it also claims all the daily shop rewards at once, each day.
class DisableAdsShopOfferView : public ShopOfferView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Once, as the shop is built.
    void Setup();
    void SwitchTip() const;

private:
    void Start() override;
    void OnEnable() override;
    void ShowClaimedState(bool claimed) const;
    void ClaimAll();
    void RestartCountdown();
    Routine Countdown();

    Ref<Button> _claimAllButton;
    Ref<GameObject> _claimAllLabel, _tip;
    std::vector<Ref<GameObject>> _claimRewardViews;
    Ref<Label> _timerLabel;
    DailyShopRewardLabels _rewards;
    AssetRef<DisableAdsProduct> _product;
    Ref<IDailyShopRewardService> _dailyShopRewards;
    Ref<IRewardService> _rewardService;
    RoutineHandle _countdown;
};

class MidasShopOfferView : public ShopOfferView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void Start() override;
    void OnEnable() override;

    Ref<Label> _valueLabel;
    AssetRef<HandOfMidasIapProduct> _handOfMidasProduct;
    AssetRef<GoldMidasComboProduct> _comboProduct;
};

class NewcomerShopOfferView : public ShopOfferView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void Start() override;
    void OnEnable() override;

    Ref<LocalizedTextWithParameters> _descriptionText, _valueText;
    int _value = 300;
    AssetRef<NewPlayerComboProduct> _product;
    Ref<IRewardService> _rewardService;
};

} // namespace dravelund
