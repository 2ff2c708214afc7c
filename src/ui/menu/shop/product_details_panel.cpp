/*
 * Shows one product in a popup and sells it. Setup must come before Open, because it stores the
 * product and placement that the later steps read. Buy picks the path by the product's type: the
 * store service grants store products and this panel only shows the result, while wallet products
 * are paid for and granted here. The book panel adds a copy count, which feeds the price label and
 * the wallet payment alike.
 */
#include "ui/menu/shop/product_details_panel.h"

#include "commerce/monetisation/analytics/events/meta_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "engine/base/error.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "kit/animation/image_sheet_animator.h"
#include "meta/rewards/reward_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/books/book_rewards.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/mind/mind_screen.h"
#include "ui/menu/shop/buy_currency_panel.h"
#include "ui/menu/shop/iap_service.h"
#include "ui/menu/shop/products.h"

#include <algorithm>

namespace dravelund {

// Fields without Required may stay unset, and the code tests those references before use. A new
// optional one needs the same test.
void ProductDetailsPanel::Describe(Fields& fields) {
    fields("productIcon", _productIcon).Required();
    fields("productMonoSheetAnimator", _productMonoSheetAnimator);
    fields("productName", _productName).Required();
    fields("productDescription", _productDescription).Required();
    fields("buyButton", _buyButton).Required();
    fields("priceLabel", _priceLabel).Required();
    fields("popupPanel", _popupPanel).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("appearAudio", _appearAudio);
    fields("valueLabelRoot", _valueLabelRoot);
    fields("valueLabel", _valueLabel);
    fields("valueFormatKey", _valueFormatKey);
    fields.Operation("Close", [this] { Close(); });
}

void ProductDetailsPanel::Inject(Container& services) {
    services.Inject(_iapService, _storage, _context, _rewardService, _analytics);
}

void ProductDetailsPanel::Awake() {
    _buyButton->OnClick.Subscribe(this, &ProductDetailsPanel::Buy);
}

void ProductDetailsPanel::Setup(ProductData& product, std::string placement) {
    _product = product;
    _cashedPlacement = std::move(placement);
    // Reset before UpdatePrice, which throws for a store product with any other count. A panel
    // left at 3 copies would otherwise fail on the next store product.
    _count = 1;
    _productIcon->SetSprite(product.ProductIcon());
    _productName->SetText(product.Title());
    _productDescription->SetText(product.Description());
    UpdatePrice();
    if (_valueLabelRoot) _valueLabelRoot->SetActive(product.ValueIncrease() >= 1);
    if (_valueLabel && product.ValueIncrease() >= 1)
        _valueLabel->SetText(_valueFormatKey.GetString(product.ValueIncrease()));
    // Assigned even when the product has no sound, so that Open does not replay the previous
    // product's.
    if (_appearAudio) _appearAudio->Clip = product.ShopAppearAudio();
}

// Starts the animation and the sound, which Setup only prepares. Without a product the popup still
// opens, but nothing is animated.
void ProductDetailsPanel::Open() {
    _popupPanel->Open();
    if (_product && _product->HasAnimation() && _productMonoSheetAnimator)
        _productMonoSheetAnimator->Play(_product->ProductSheetAnimation());
    if (_appearAudio && _appearAudio->Clip) _appearAudio->Play();
}

void ProductDetailsPanel::Close() const {
    _popupPanel->Close();
}

// At 1 copy a step of -1 gives 0, which is raised back to 1. There is no upper limit here;
// CanAfford decides at the purchase.
void ProductDetailsPanel::ChangeCountBy(int by) {
    _count = std::max(1, _count + by);
    UpdatePrice();
}

// A store price is ready-made text that cannot be multiplied, hence the single copy. A wallet
// price is multiplied: 3 copies at 50 show 150, the sum that BuyFromWallet takes. With no product
// both casts give null and the label keeps its text.
void ProductDetailsPanel::UpdatePrice() const {
    if (const auto* store = dynamic_cast<const IapProductData*>(_product.Get())) {
        if (_count != 1) throw Error("Count parameter is not supported for IAP products");
        _priceLabel->SetText(store->Price());
    } else if (const auto* soft = dynamic_cast<const GameProductData*>(_product.Get())) {
        _priceLabel->SetText(_currencyToStringSo->GenerateString(soft->Currency(), float(soft->Price() * _count)));
    }
}

void ProductDetailsPanel::Buy() {
    if (!_product) return;
    // CurrencyIapProduct is itself an IapProductData, so it must be tested first, or the general
    // branch would catch it.
    if (auto* pack = dynamic_cast<CurrencyIapProduct*>(_product.Get())) {
        // The pack gives more the first time: what it gives is known only before the purchase.
        BuyFromStore(*pack, CurrencyReward{pack->Currency(), float(pack->GetAmount())});
    } else if (auto* store = dynamic_cast<IapProductData*>(_product.Get())) {
        BuyFromStore(*store, PurchaseIapProductReward{AssetRef<IapProductData>(*store)});
    } else if (auto* soft = dynamic_cast<GameProductData*>(_product.Get())) {
        BuyFromWallet(*soft);
    }
}

void ProductDetailsPanel::BuyFromStore(IapProductData& product, BaseReward reward) {
    // The store answers later, perhaps after the menu is gone: the grant is the store service's, the rest the panel's.
    const Ref<ProductDetailsPanel> self(*this);
    // Setup may give the panel another product before the store answers, so the callback keeps the
    // bought one instead of reading _product.
    const AssetRef<IapProductData> bought(product);
    _iapService->Purchase(
        product, _cashedPlacement,
        [self, bought, reward] {
            if (!self) return;
            self->_rewardService->ShowReward(reward);
            self->PurchaseSucceededEvent.Raise(*bought);
            self->Close();
        },
        [self] {
            // Also runs at once when the service refuses the purchase, so the panel closes then
            // too.
            if (self) self->Close();
        });
}

void ProductDetailsPanel::BuyFromWallet(GameProductData& product) {
    WalletProvider& wallet = _storage->Wallet();
    // Nothing is taken or granted when the sum falls short, and this panel stays open while the
    // offer to buy currency is shown.
    if (!wallet.CanAfford(product, _count)) {
        _context->BuyCurrencyPanel().Show(product.Currency());
        return;
    }
    // Every copy at the first copy's price, even when a book's price rises with each.
    wallet.Take(product.Currency(), product.Price() * _count);
    for (int copy = 0; copy < _count; ++copy) {
        product.GetReward();
        _analytics->SendEvent(ProductBoughtAnalyticsEvent(product.Name(), product.Currency(), product.Price()));
    }
    Close();
    _rewardService->ShowReward(PurchaseProductReward{AssetRef<GameProductData>(product), _count});
    PurchaseSucceededEvent.Raise(product);
}

void BookProductDetailsPanel::Describe(Fields& fields) {
    ProductDetailsPanel::Describe(fields);
    fields("bookTextRewardsGroup", _bookTextRewardsGroup).Required();
    fields("bookRewardsGroup", _bookRewardsGroup).Required();
    fields("minMaxLabel", _minMaxLabel).Required();
    fields("increaseCountButton", _increaseCountButton).Required();
    fields("decreaseCountButton", _decreaseCountButton).Required();
    fields("countLabel", _countLabel).Required();
}

void BookProductDetailsPanel::Awake() {
    ProductDetailsPanel::Awake();
    // ChangeCountBy refreshes the price but knows nothing of the count label or the decrease
    // button, so each step updates those after it.
    const auto step = [this](int by) {
        ChangeCountBy(by);
        UpdateCountElements();
    };
    _increaseCountButton->OnClick.Subscribe(this, [step] { step(1); });
    _decreaseCountButton->OnClick.Subscribe(this, [step] { step(-1); });
}

void BookProductDetailsPanel::Setup(ProductData& product, std::string placement) {
    ProductDetailsPanel::Setup(product, std::move(placement));
    if (const auto* book = dynamic_cast<const BookProduct*>(&product)) {
        _bookTextRewardsGroup->Setup(*book->Book);
        _bookRewardsGroup->Setup(*book->Book);
        _minMaxLabel->Setup(*book->Book);
    }
    // The base Setup has put the count back to 1, so this shows 1 and disables the decrease
    // button.
    UpdateCountElements();
}

void BookProductDetailsPanel::UpdateCountElements() const {
    _decreaseCountButton->SetInteractable(_count > 1);
    _countLabel->SetText(std::to_string(_count));
}

} // namespace dravelund
