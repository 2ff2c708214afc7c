#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/rewards/reward_records.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class BookImageRewardsGroup;
class BookTextRewardsGroup;
class CurrencyToStringSo;
class GameProductData;
class HeroPowerMinMaxLabel;
class IapProductData;
class IAnalyticsService;
class IIapService;
class ImageSheetAnimator;
class IRewardService;
class IStorageService;
class MainMenuContext;
class PopupPanelView;
class ProductData;

// A product up close, with its buy button: store products go to the store, the others are paid from the wallet.
class ProductDetailsPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    virtual void Setup(ProductData& product, std::string placement);
    virtual void Open();
    void Close() const;
    // Never below one copy.
    void ChangeCountBy(int by);
    int Count() const { return _count; }

    Event<ProductData&> PurchaseSucceededEvent;

protected:
    void Awake() override;
    void UpdatePrice() const;

    AssetRef<ProductData> _product;
    int _count = 1;

private:
    void Buy();
    void BuyFromStore(IapProductData& product, BaseReward reward);
    void BuyFromWallet(GameProductData& product);

    Ref<Image> _productIcon;
    Ref<ImageSheetAnimator> _productMonoSheetAnimator;
    Ref<Label> _productName, _productDescription;
    Ref<Button> _buyButton;
    Ref<Label> _priceLabel;
    Ref<PopupPanelView> _popupPanel;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<AudioSource> _appearAudio;
    Ref<GameObject> _valueLabelRoot;
    Ref<Label> _valueLabel;
    LocalizationKey _valueFormatKey; // {0}: the value, in per cent.
    std::string _cashedPlacement;

    Ref<IIapService> _iapService;
    Ref<IStorageService> _storage;
    Ref<MainMenuContext> _context;
    Ref<IRewardService> _rewardService;
    Ref<IAnalyticsService> _analytics;
};

// A book up close: how many copies to buy, and the thoughts that the book may hold.
class BookProductDetailsPanel : public ProductDetailsPanel {
public:
    void Describe(Fields& fields) override;

    void Setup(ProductData& product, std::string placement) override;

private:
    void Awake() override;
    void UpdateCountElements() const;

    Ref<BookTextRewardsGroup> _bookTextRewardsGroup;
    Ref<BookImageRewardsGroup> _bookRewardsGroup;
    Ref<HeroPowerMinMaxLabel> _minMaxLabel;
    Ref<Button> _increaseCountButton, _decreaseCountButton;
    Ref<Label> _countLabel;
};

} // namespace dravelund
