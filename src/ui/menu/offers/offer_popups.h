#pragma once

#include "engine/base/event.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/rewards/reward_records.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class AudioClipData;
class BaseDailyShopAdReward;
class CurrencyToStringSo;
class DailyShopAdGoldReward;
class DailyShopAdItemReward;
class DisableAdsProduct;
class GoldMidasComboProduct;
class HandOfMidasIapProduct;
class IDailyShopRewardService;
class IIapService;
class IRewardService;
class IStorageService;
class IapProductData;
class ImageSheetAnimator;
class LocalizedTextWithParameters;
class MainMenuContext;
class NewPlayerComboProduct;
class PopupPanelView;
class SheetAnimationSo;

// Tells the analytics that an offer of one product was put before the player.
void LogOfferShown(const IapProductData& product);
// What the daily shop's three rewards give, on any number of labels and icons: keys and gold as an amount with its
// mark, the book as its picture.
class DailyShopRewardLabels {
public:
    void Describe(Fields& fields);
    void Fill(const CurrencyToStringSo& currencies) const;
    // Keys, book and gold, in that order: what a claim of all three shows.
    std::vector<BaseReward> Rewards() const;

    DailyShopAdItemReward& KeysReward() const { return *_keysReward; }
    DailyShopAdItemReward& BookReward() const { return *_bookReward; }
    DailyShopAdGoldReward& GoldReward() const { return *_goldReward; }

private:
    AssetRef<DailyShopAdItemReward> _keysReward, _bookReward;
    AssetRef<DailyShopAdGoldReward> _goldReward;
    std::vector<Ref<Label>> _keysLabels, _goldLabels;
    std::vector<Ref<Image>> _bookIcons;
};

// The common part of the menu's offer pop-ups: a window that opens and closes, and says when it has closed.
class OfferPopupView : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Open() = 0;
    // With the hide animation; ClosedEvent follows.
    void Close();
    // At once, and without ClosedEvent. The menu's host closes each pop-up so as it makes it.
    void CloseInstantly();

    Event<> ClosedEvent;

protected:
    PopupPanelView& Popup() const { return *_popupPanel; }
    // Ends what the window plays while it is up.
    void StopAnimations();
    void Animate(Routine routine) { _animations.push_back(StartRoutine(std::move(routine))); }

private:
    Ref<PopupPanelView> _popupPanel;
    std::vector<RoutineHandle> _animations;
};

// Sells the end of ads: the eye of true sight, which also makes the daily shop rewards free.
class DisableAdsOfferPanelView : public OfferPopupView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Open() override;

    Event<> BoughtEvent;

private:
    void Start() override;
    void Buy();
    void OnBought();
    Routine MoveHint();
    Routine BreatheBackground();

    Ref<Button> _buyButton;
    Ref<Label> _priceLabel;
    Ref<Transform> _hint, _hintDefaultPosition, _hindVisiblePosition;
    AssetRef<AudioClipData> _hintMoveAudio;
    Ref<Transform> _mainBackground;
    float _backgroundAppearDelay = 1, _backgroundAppearDuration = 1;
    float _scaleAmplitude = 2, _scaleInterval = 4;
    DailyShopRewardLabels _rewards;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    AssetRef<DisableAdsProduct> _product;
    Ref<IStorageService> _storage;
    Ref<IIapService> _iapService;
    Ref<IDailyShopRewardService> _dailyShopRewards;
    Ref<IRewardService> _rewardService;
};

// The Hand of Midas alone, or with a heap of gold and what the Hand would have earned so far.
class MidasOfferPanelView : public OfferPopupView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Open() override;
    // The combo's gold and the stored Midas bonus, as they are now.
    int ComboGold() const;

    Event<> PurchaseSucceededEvent;

private:
    void Start() override;
    void Buy(IapProductData& product, std::vector<BaseReward> rewards);

    Ref<Button> _handOfMidasButton, _comboButton;
    Ref<Label> _handOfMidasPriceLabel, _comboPriceLabel, _comboValueLabel;
    Ref<ImageSheetAnimator> _midasAnimator;
    AssetRef<SheetAnimationSo> _midasAnimation;
    AssetRef<HandOfMidasIapProduct> _handOfMidasProduct;
    AssetRef<GoldMidasComboProduct> _comboProduct;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<IIapService> _iapService;
    Ref<IRewardService> _rewardService;
    Ref<IStorageService> _storage;
    Ref<MainMenuContext> _context;
};

// The new player's combo: a hero, the Hand of Midas and gold, for a while only.
class NewcomerProductPanel : public OfferPopupView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Open() override;
    // Both the hub's countdown and the shop's entry hear of a purchase. Whichever comes first shows what it gave;
    // the other finds nothing left to show.
    void PresentPurchase(IRewardService& rewards, IapProductData& bought);
    // The combo's currency, as the offer's texts show it.
    static void FillTexts(const NewPlayerComboProduct& product, const CurrencyToStringSo& currencies, int value,
                          LocalizedTextWithParameters& description, LocalizedTextWithParameters& valueText);

    Event<IapProductData&> PurchaseSucceededEvent;

private:
    void Start() override;
    void Buy();
    Routine MoveMidas();

    Ref<Button> _buyButton;
    Ref<Label> _priceLabel;
    Ref<LocalizedTextWithParameters> _descriptionText, _valueText;
    int _value = 300;
    std::string _placement = "offer";
    Ref<Transform> _midas, _midasStartPosition, _midasEndPosition;
    Ref<ImageSheetAnimator> _midasAnimator;
    AssetRef<SheetAnimationSo> _midasAnimation;
    AssetRef<NewPlayerComboProduct> _product;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<IIapService> _iapService;
    Ref<MainMenuContext> _context;
    RoutineHandle _midasMove;
    // Counts the purchases, and the last one that has been shown.
    int _purchases = 0, _presented = 0;
};

} // namespace dravelund
