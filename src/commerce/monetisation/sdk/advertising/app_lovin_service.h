#pragma once

#include "commerce/monetisation/sdk/advertising/ad_modules.h"
#include "commerce/monetisation/sdk/advertising/amazon_ads_adapter.h"
#include "commerce/monetisation/sdk/core/service_locator.h"

namespace dravelund::TollwickSDK {

// Starts the mediation library, and its modules when that has succeeded.
class AppLovinAdvertisingServiceImplementor final : public IAdvertisingService {
public:
    std::string ServiceName() const override { return "AppLovin"; }
    std::string ServiceVersion() const override { return {}; }
    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::vector<std::string> ValidateIntegration() const override;
    bool IsInitialized() const { return _isInitialized; }

    // The header-bidding adapters, which the modules take before their first load. Owned by the locator.
    std::vector<AmazonAdsAdapter*> CustomAdapters;

private:
    void Start(bool isTrackingEnabled) override;
    void OnLibraryInitialized(bool success);

    bool _isInitialized = false;
};

class AppLovinInstaller : public IServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }
    void Install(ServiceLocator& locator) override;
};

// The social platform's ad network, which the mediation serves ads from.
class FacebookAdsAdapter {
public:
    void SetDataProcessingOptions() const;
    void Initialize() const;
};

class FacebookAdsAdapterInstaller : public IServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }
    void Install(ServiceLocator& locator) override;
};

} // namespace dravelund::TollwickSDK
