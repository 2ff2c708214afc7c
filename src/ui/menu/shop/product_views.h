#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace dravelund {

class CurrencyToStringSo;
class LocalizedText;
class ProductData;

// One product on a tile: its name, picture, price and what it gives. A press asks to buy it.
class PurchasableProductView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(ProductData& product);
    // The price and what the product gives, which change once the store answers and after a first purchase.
    void UpdateView() const;

    ProductData* Product() const { return _product.Get(); }

    Event<ProductData&> ButtonClickedEvent;

private:
    void Awake() override;
    void UpdatePrice() const;
    void UpdateCurrency() const;

    Ref<LocalizedText> _productNameText;
    Ref<Image> _productIconImage;
    Ref<Label> _productPriceText;
    Ref<Button> _purchaseButton;
    Ref<Image> _backgroundImage;
    Color _defaultColor = Color::White, _highlightedColor = Color::White;
    Ref<Label> _currencyLabel;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<GameObject> _firstBuyValuePanel;
    Ref<Label> _firstBuyValueLabel;
    AssetRef<ProductData> _product;
    // TODO: the god rays, the sheet animation and the loading overlay, with the shop screen.
};

} // namespace dravelund
