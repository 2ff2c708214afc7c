#pragma once

#include "commerce/monetisation/sdk/advertising/ad_modules.h"
#include "commerce/monetisation/sdk/advertising/amazon_ads_adapter.h"
#include "commerce/monetisation/sdk/core/service_locator.h"

namespace dravelund::TollwickSDK {

// Starts the mediation library, and its modules when that has succeeded.
class AppLovinAdvertisingServiceImplementor final : public IAdvertisingService {
public:
    AppLovinAdvertisingServiceImplementor();

    std::string ServiceName() const override { return "AppLovin"; }
    std::string ServiceVersion() const override { return {}; }
    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::vector<std::string> ValidateIntegration() const override;

private:
    void Start(bool isTrackingEnabled) override;
    void OnLibraryInitialized(bool success);

    AmazonAdsAdapter _bidder;
    bool _isLibraryInitialized = false;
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
