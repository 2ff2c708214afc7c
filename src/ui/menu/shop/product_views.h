#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace dravelund {

class CurrencyToStringSo;
class GodRaysView;
class ImageSheetAnimator;
class LocalizedText;
class ProductData;
class ProductLoadingOverlay;

// One product on a tile: its name, picture, price and what it gives. A press asks to buy it.
class PurchasableProductView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(ProductData& product);
    // The price and what the product gives, which change once the store answers and after a first purchase.
    void UpdateView() const;

    ProductData* Product() const { return _product.Get(); }
    // Covers the tile until the store has answered.
    void ShowAwaitPurchaseComplete();
    void HideAwaitPurchaseView() { _showPurchaseAwaitComplete = false; }

    Event<ProductData&> ButtonClickedEvent;

private:
    void Awake() override;
    void OnEnable() override;
    void UpdatePrice() const;
    void UpdateCurrency() const;

    Ref<LocalizedText> _productNameText;
    Ref<Image> _productIconImage;
    Ref<ImageSheetAnimator> _productMonoSheetAnimator;
    Ref<Label> _productPriceText;
    Ref<Button> _purchaseButton;
    Ref<GodRaysView> _godRays;
    Ref<Image> _backgroundImage;
    Color _defaultColor = Color::White, _highlightedColor = Color::White;
    Ref<Label> _currencyLabel;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<ProductLoadingOverlay> _productLoadingOverlay;
    Ref<GameObject> _firstBuyValuePanel;
    Ref<Label> _firstBuyValueLabel;
    bool _showPurchaseAwaitComplete = false;
    AssetRef<ProductData> _product;
};

} // namespace dravelund
