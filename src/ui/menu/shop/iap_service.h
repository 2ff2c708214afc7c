#pragma once

#include "core/utils/observable.h"
#include "engine/base/owner.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"

namespace dravelund {

class IAnalyticsService;
class IStoreBackend;
class IapProductData;
class IapProductRegistry;

// Sells the store's products, one purchase at a time.
class IIapService {
public:
    using Callback = std::function<void()>;

    virtual ~IIapService() = default;

    virtual IapProductRegistry& ProductRegistry() const = 0;
    // Asks the store for the prices, and does not wait for them.
    virtual void Initialize() = 0;
    // Exactly one of the callbacks runs, and onSuccess after the grant. The placement says where the purchase began.
    virtual void Purchase(IapProductData& product, std::string placement, Callback onSuccess,
                          Callback onFailed = nullptr) = 0;
    // As Purchase, for a caller that may be gone when the store answers: its callbacks then do not run, though the
    // grant is still made.
    void PurchaseFor(const Owner& caller, IapProductData& product, std::string placement, Callback onSuccess,
                     Callback onFailed = nullptr);

    // True once the prices are known.
    Observable<bool> IsInitialized;
};

class IapService : public IIapService, public Owner {
public:
    IapService(IapProductRegistry& registry, IStoreBackend& store, IAnalyticsService& analytics)
        : _registry(registry), _store(store), _analytics(analytics) {}

    IapProductRegistry& ProductRegistry() const override { return _registry; }
    void Initialize() override { StartRoutine(FetchPrices()); }
    void Purchase(IapProductData& product, std::string placement, Callback onSuccess, Callback onFailed) override;

private:
    Routine FetchPrices();
    Routine Sell(AssetRef<IapProductData> product, Callback onSuccess, Callback onFailed);
    Task<bool> PayAndGrant(AssetRef<IapProductData> product);

    IapProductRegistry& _registry;
    IStoreBackend& _store;
    IAnalyticsService& _analytics;
    bool _isPurchasePending = false;
};

} // namespace dravelund
