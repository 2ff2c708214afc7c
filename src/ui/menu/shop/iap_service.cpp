/*
 * Runs real-money purchases against the store backend, one at a time. FetchPrices must finish
 * first: until it sets IsInitialized, Purchase refuses and reports failure. An accepted purchase
 * goes through Sell, which holds _isPurchasePending while PayAndGrant takes the payment, grants
 * the reward and sends the analytics event.
 */
#include "ui/menu/shop/iap_service.h"

#include "commerce/monetisation/analytics/events/meta_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "engine/base/log.h"
#include "ui/menu/shop/iap_product_registry.h"

namespace dravelund {

void IapService::Purchase(IapProductData& product, std::string placement, Callback onSuccess, Callback onFailed) {
    Log::Info("Purchase of {0} from {1}", product.Id, placement);
    if (IsInitialized.Value() && !_isPurchasePending) {
        StartRoutine(Sell(product, std::move(onSuccess), std::move(onFailed)));
        return;
    }
    Log::Warning(_isPurchasePending ? "Another purchase is under way" : "The store is not ready");
    if (onFailed) onFailed();
}

void IIapService::PurchaseFor(const Owner& caller, IapProductData& product, std::string placement, Callback onSuccess,
                              Callback onFailed) {
    // A null callback stays null, because Purchase tests onFailed before calling it, and an empty
    // function wrapped in a lambda would pass that test and throw.
    const auto whileThere = [life = caller.GetLifetime()](Callback callback) -> Callback {
        if (!callback) return nullptr;
        return [life, callback = std::move(callback)] {
            if (life) callback();
        };
    };
    Purchase(product, std::move(placement), whileThere(std::move(onSuccess)), whileThere(std::move(onFailed)));
}

Routine IapService::FetchPrices() {
    std::vector<StoreProduct> products;
    products.reserve(_registry.AllProducts.size());
    for (const auto product : _registry.AllProducts)
        products.push_back({product->Id, product->ProductType(), product->Title()});
    for (const auto& [id, price] : co_await _store.Initialize(std::move(products)))
        if (const auto product = _registry.TryGetProduct(id)) product->SetProductPrice(price);
    // Set last, so that whoever waits on it finds the prices already in the products.
    IsInitialized.SetValue(true);
}

Routine IapService::Sell(AssetRef<IapProductData> product, Callback onSuccess, Callback onFailed) {
    _isPurchasePending = true;
    const Callback& outcome = co_await PayAndGrant(product) ? onSuccess : onFailed;
    // PayAndGrant turns exceptions into false, so this line is reached after a failure too. It
    // precedes the callback, which may then start another purchase.
    _isPurchasePending = false;
    if (outcome) outcome();
}

Task<bool> IapService::PayAndGrant(AssetRef<IapProductData> product) {
    try {
        if (!co_await _store.Purchase({product->Id, product->ProductType(), product->Title()})) co_return false;
        product->GetReward();
        _analytics.SendEvent(IapProductBoughtAnalyticsEvent(product->Id));
        co_return true;
    } catch (...) {
        Log::Exception();
        co_return false;
    }
}

} // namespace dravelund
