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

// Binds a mediation and, for each kind of ad that is switched on, its module of that kind, which it appends to the
// mediation's modules.
template <class Service>
class AbstractAdvertisingInstaller : public IServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

    void Install(ServiceLocator& locator) override {
        const AdvertisingSettings& settings = Settings::Instance().Advertising();
        if (!IsEnabled(settings)) return;
        locator.BindSingleton<Service>();
        Service& service = *locator.Resolve<Service>();
        for (const AdType adType : AdTypes)
            if (settings.IsAdTypeEnabled(adType))
                if (EventAdsImplementor* module = BindAdModule(locator, adType))
                    service.SupportedAdsModules.push_back(module);
        InstallAdapters(locator, service);
    }

protected:
    template <class Module>
    static EventAdsImplementor* BindSingleton(ServiceLocator& locator) {
        locator.BindSingleton<Module>();
        return locator.Resolve<Module>();
    }

    virtual bool IsEnabled(const AdvertisingSettings& settings) const = 0;
    // Null when the mediation has no module of that kind.
    virtual EventAdsImplementor* BindAdModule(ServiceLocator& locator, AdType adType) = 0;
    virtual void InstallAdapters(ServiceLocator& /*locator*/, Service& /*service*/) {}
};

class AppLovinInstaller final : public AbstractAdvertisingInstaller<AppLovinAdvertisingServiceImplementor> {
private:
    bool IsEnabled(const AdvertisingSettings& settings) const override { return settings.IsAppLovinEnabled(); }
    EventAdsImplementor* BindAdModule(ServiceLocator& locator, AdType adType) override;
    // The header-bidding adapter.
    void InstallAdapters(ServiceLocator& locator, AppLovinAdvertisingServiceImplementor& service) override;
};

// The social platform's ad network, which the mediation serves ads from. The advertising service readies it as it
// starts.
class IFacebookAdsAdapter {
public:
    virtual ~IFacebookAdsAdapter() = default;
    virtual void SetDataProcessingOptions() const = 0;
    virtual void Initialize() const = 0;
};

class FacebookAdsAdapter final : public IFacebookAdsAdapter {
public:
    void SetDataProcessingOptions() const override;
    void Initialize() const override;
};

class FacebookAdsAdapterInstaller : public IServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }
    void Install(ServiceLocator& locator) override;
};

} // namespace dravelund::TollwickSDK
