/*
 * Fills a shop tile from a product and passes presses on without buying anything itself. Setup
 * stores the product and draws the whole tile, and UpdateView redraws the price and currency parts
 * when the store's answer or a purchase changes them. Product kinds are told apart by
 * dynamic_cast, so a kind that no cast matches leaves the price text untouched.
 */
#include "ui/menu/shop/product_views.h"

#include "engine/scene/template.h"
#include "kit/animation/image_sheet_animator.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "ui/menu/shop/products.h"
#include "ui/menu/shop/shop_widgets.h"

namespace dravelund {

void PurchasableProductView::Describe(Fields& fields) {
    fields("productNameText", _productNameText).Required();
    fields("productIconImage", _productIconImage).Required();
    fields("productMonoSheetAnimator", _productMonoSheetAnimator);
    fields("productPriceText", _productPriceText).Required();
    fields("purchaseButton", _purchaseButton).Required();
    fields("godRays", _godRays);
    fields("backgroundImage", _backgroundImage);
    fields("defaultColor", _defaultColor);
    fields("highlightedColor", _highlightedColor);
    fields("currencyLabel", _currencyLabel);
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("productLoadingOverlay", _productLoadingOverlay);
    fields("firstBuyValuePanel", _firstBuyValuePanel);
    fields("firstBuyValueLabel", _firstBuyValueLabel);
    fields("showPurchaseAwaitComplete", _showPurchaseAwaitComplete);
}

void PurchasableProductView::Awake() {
    // The product is read at the press, not at the subscription, so this one subscription serves
    // each later Setup.
    _purchaseButton->OnClick.Subscribe(this, [this] {
        if (_product) ButtonClickedEvent.Raise(*_product);
    });
}

void PurchasableProductView::OnEnable() {
    if (_product && _product->HasAnimation() && _productMonoSheetAnimator)
        _productMonoSheetAnimator->Play(_product->ProductSheetAnimation());
}

void PurchasableProductView::Setup(ProductData& product) {
    _product = product;
    _productNameText->SetLocalizationKey(product.TitleLocalizationKey());
    _productIconImage->SetSprite(product.ProductIcon());
    if (_backgroundImage) _backgroundImage->SetColor(product.HighlightInShop() ? _highlightedColor : _defaultColor);
    if (_godRays) _godRays->GetObject().SetActive(product.ShowGodRaysInShop());
    // Needs _product, which is already set above; without it UpdateView returns at once.
    UpdateView();
    _purchaseButton->SetInteractable(true);
    // The flag outlives a Setup, so a tile filled again while its purchase is still awaited starts
    // the overlay anew.
    if (_showPurchaseAwaitComplete) ShowAwaitPurchaseComplete();
}

void PurchasableProductView::ShowAwaitPurchaseComplete() {
    _showPurchaseAwaitComplete = true;
    if (_productLoadingOverlay) StartRoutine(_productLoadingOverlay->Loading());
}

void PurchasableProductView::UpdateView() const {
    if (!_product) return;
    UpdatePrice();
    UpdateCurrency();
}

void PurchasableProductView::UpdatePrice() const {
    if (const auto* store = dynamic_cast<const IapProductData*>(_product.Get()))
        _productPriceText->SetText(store->Price());
    else if (const auto* soft = dynamic_cast<const GameProductData*>(_product.Get()))
        _productPriceText->SetText(_currencyToStringSo->GenerateString(soft->Currency(), float(soft->Price())));
}

void PurchasableProductView::UpdateCurrency() const {
    if (!_currencyLabel) return;
    const auto* pack = dynamic_cast<const CurrencyIapProduct*>(_product.Get());
    const auto* scroll = dynamic_cast<const AmbitionExperienceProduct*>(_product.Get());
    // Set for each product, because a tile that showed a pack may be given a product with no
    // amount, and the old text must not stay visible.
    _currencyLabel->GetObject().SetActive(pack || scroll);
    if (scroll) _currencyLabel->SetText(LocalizationKey("menu.experience_amount").GetString(scroll->Amount()));
    if (!pack) return;
    const bool boughtBefore = pack->DidBuyThisProductBefore();
    // Both branches come to the regular amount, because GetAmount gives it once the pack was
    // bought. The first-time bonus is shown apart: with 100 regularly and 150 the first time, the
    // label says 100 and the panel names the extra 50. After that purchase the label still says
    // 100 and the panel goes.
    const int shown = boughtBefore ? pack->GetAmount() : pack->CurrencyGameItemData()->Value();
    _currencyLabel->SetText(_currencyToStringSo->GenerateString(pack->Currency(), float(shown)));
    if (!_firstBuyValuePanel) return;
    _firstBuyValuePanel->SetActive(!boughtBefore);
    if (!boughtBefore && _firstBuyValueLabel)
        _firstBuyValueLabel->SetText(LocalizationKey("menu.first_buy")
                                         .GetString(_currencyToStringSo->GenerateStringReversed(
                                             pack->Currency(), float(pack->FirstBuyExtraAmount()))));
}

} // namespace dravelund
