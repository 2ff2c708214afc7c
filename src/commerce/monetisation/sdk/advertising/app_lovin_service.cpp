/*
 * Brings the mediation library up and, once it signals success, initializes the ad modules; it
 * also picks the modules and adapters that the installers bind. Installation comes first:
 * BindAdModule supplies the modules and InstallAdapters puts the bidding adapter in
 * CustomAdapters. Start then readies the bidders and the Facebook adapter before it calls the
 * library, whose answer arrives in OnLibraryInitialized. ValidateIntegration reads the same
 * settings and lists, and changes nothing.
 */
#include "commerce/monetisation/sdk/advertising/app_lovin_service.h"

#include "backends/analytics/analytics_clients.h"
#include "commerce/monetisation/sdk/advertising/app_lovin_modules.h"
#include "commerce/monetisation/sdk/analytics/facebook_sdk_constants.h"
#include "commerce/monetisation/sdk/consent/consent_manager.h"

namespace dravelund::TollwickSDK {

void AppLovinAdvertisingServiceImplementor::Start(bool) {
    for (AmazonAdsAdapter* adapter : CustomAdapters)
        adapter->Initialize();
    // Subscribed ahead of the Initialize call at the end, so an answer raised during that call is
    // not missed.
    Mediation().Initialized.Subscribe(this, &AppLovinAdvertisingServiceImplementor::OnLibraryInitialized);

    const Settings& settings = Settings::Instance();
    // Where the player has choices, the library reads them from the consent platform instead.
    const auto* consent = GetServiceLocator().Resolve<IConsentManager>();
    // HasUserConsent is false only when a consent manager is bound and says the consent can be
    // changed; with no manager it is true.
    MediationOptions options{.SdkKey = settings.AppLovin.SdkKey(),
                             .HasUserConsent = !consent || !consent->IsUserConsentMutable(),
                             .VerboseLogging = settings.Logging().IsExternalSdkInfoLogEnabled()};
    // A kind without a unit is left out: units for two kinds give two entries. Whether the kind is
    // switched on is not asked here.
    for (const AdType type : AdTypes)
        if (std::string unit = settings.AppLovin.AdUnitId(type); !unit.empty()) options.AdUnitIds.push_back(unit);

    // The data processing options go in before the adapter's client is initialized, and both come
    // before the mediation starts. A missing adapter costs a warning, and the start goes on.
    if (const auto* adapter = GetServiceLocator().Resolve<IFacebookAdsAdapter>()) {
        adapter->SetDataProcessingOptions();
        adapter->Initialize();
    } else {
        LogWarning("Facebook Ads Adapter is missing");
    }
    Mediation().Initialize(options);
}

void AppLovinAdvertisingServiceImplementor::OnLibraryInitialized(bool success) {
    _isInitialized = success;
    Report(success);
    if (!success) return;
    // Reached only on success, so modules are initialized once; after a failure the subscription
    // stays and a later success can still start them.
    Mediation().Initialized.Unsubscribe(this);
    for (EventAdsImplementor* module : SupportedAdsModules)
        if (auto* initializer = dynamic_cast<IAdsInitializer*>(module)) initializer->Initialize();
}

std::vector<std::string> AppLovinAdvertisingServiceImplementor::ValidateIntegration() const {
    const Settings& settings = Settings::Instance();
    std::vector<std::string> problems;
    // Gathers every problem instead of stopping at the first.
    const auto check = [&](bool holds, std::string problem) {
        if (!holds) problems.push_back(ServiceName() + ": " + std::move(problem));
    };
    check(!settings.AppLovin.SdkKey().empty(), "no account key");
    check(_isInitialized, "the library has not started");
    check(GetServiceLocator().Resolve<IFacebookAdsAdapter>() != nullptr, "no Facebook Ads Adapter");
    for (const AdType type : AdTypes) {
        // A kind that is switched off needs neither unit nor module; one that is on and lacks both
        // adds two problems.
        if (!settings.Advertising().IsAdTypeEnabled(type)) continue;
        check(!settings.AppLovin.AdUnitId(type).empty(), Format("no ad unit for {0}", type));
        const auto module = std::ranges::find(SupportedAdsModules, type, &EventAdsImplementor::Type);
        check(module != SupportedAdsModules.end(), Format("no module for {0}", type));
    }
    for (const AmazonAdsAdapter* adapter : CustomAdapters)
        for (std::string& problem : adapter->ValidateIntegration())
            problems.push_back(ServiceName() + ": " + std::move(problem));
    return problems;
}

EventAdsImplementor* AppLovinInstaller::BindAdModule(ServiceLocator& locator, AdType adType) {
    // On null the base installer appends nothing, and ValidateIntegration then reports the kind as
    // having no module.
    switch (adType) {
    case AdType::RewardedVideo: return BindSingleton<AppLovinRewardedVideoModuleImplementor>(locator);
    case AdType::Interstitial: return BindSingleton<AppLovinInterstitialModuleImplementor>(locator);
    case AdType::Banner: return BindSingleton<AppLovinBannerModuleImplementor>(locator);
    default: return nullptr;
    }
}

// The base installer calls this after binding the modules. TakeCustomAdapters copies the list, so
// a module must not take it before this has run.
void AppLovinInstaller::InstallAdapters(ServiceLocator& locator, AppLovinAdvertisingServiceImplementor& service) {
    locator.BindSingleton<AmazonAdsAdapter>();
    service.CustomAdapters.push_back(locator.Resolve<AmazonAdsAdapter>());
}

void FacebookAdsAdapter::SetDataProcessingOptions() const {
    LogInfo("Enable Facebook Audience Network LDU");
    FacebookSDKConstants::SetDataProcessingOptions(AnalyticsClient(AnalyticsBackend::AudienceNetwork));
}

void FacebookAdsAdapter::Initialize() const {
    IAnalyticsClient& client = AnalyticsClient(AnalyticsBackend::AudienceNetwork);
    LogInfo("Initializing Facebook Ads Adapter: {0}", client.Version());
    client.Initialize(Settings::Instance().Facebook().AppId());
}

void FacebookAdsAdapterInstaller::Install(ServiceLocator& locator) {
    const AdvertisingSettings& settings = Settings::Instance().Advertising();
    // Either mediation is reason enough; with neither on, nothing is bound.
    if (settings.IsIronSourceEnabled() || settings.IsAppLovinEnabled())
        locator.BindSingleton<IFacebookAdsAdapter, FacebookAdsAdapter>();
}

} // namespace dravelund::TollwickSDK
