#include "commerce/monetisation/sdk/packages.h"

#include "commerce/monetisation/sdk/advertising/advertising_manager.h"
#include "commerce/monetisation/sdk/advertising/app_lovin_service.h"
#include "commerce/monetisation/sdk/analytics/analytics_backends.h"
#include "commerce/monetisation/sdk/analytics/analytics_manager.h"
#include "commerce/monetisation/sdk/analytics/heartbeats.h"
#include "commerce/monetisation/sdk/analytics/user_analytics.h"
#include "commerce/monetisation/sdk/att/att_module.h"
#include "commerce/monetisation/sdk/consent/consent_manager.h"
#include "commerce/monetisation/sdk/consent/privacy_policy_service.h"
#include "commerce/monetisation/sdk/core/installers.h"
#include "commerce/monetisation/sdk/core/web_presenter.h"
#include "commerce/monetisation/sdk/tollwick_privacy_policy.h"
#include "engine/base/per_application.h"

namespace dravelund::TollwickSDK {

namespace {

template <class... Installers>
void Add(ServiceLocator& locator) {
    (locator.AddInstaller(std::make_unique<Installers>()), ...);
}

void RegisterConsentForm(ServiceLocator& locator) {
    locator.BindSingleton<IConsentManager, AdMobConsentManager>();
    IConsentManager* manager = locator.Resolve<IConsentManager>();
    // The relay lasts as long as the application, as the manager does.
    manager->OnConsentFormClosed.Subscribe(&PerApplication<Owner, IConsentManager>(), [] {
        LogInfo("CMP form closed.");
        TollwickPrivacyPolicy::OnConsentFormClosed().Raise();
    });
}

} // namespace

void RegisterPackages() {
    ServiceLocator& locator = GetServiceLocator();
    // Read at once, as the application loads.
    locator.BindSingleton<IUserAnalyticsInfo, UserAnalyticsInfo>();
    locator.Resolve<IUserAnalyticsInfo>();
    locator.BindSingleton<HeartbeatCurrentValues>();
    if (Settings::Instance().PrivacyPolicy.UseAdMobConsentForm()) RegisterConsentForm(locator);
    Add<PrivacyPolicyModuleInstaller, AttModuleInstaller, AnalyticsModuleInstaller, AdvertisingModuleInstaller,
        WebPresenterModuleInstaller>(locator);
    AddAnalyticsInstallers(locator);
    Add<AppLovinInstaller, FacebookAdsAdapterInstaller, DebugInstaller>(locator);
}

} // namespace dravelund::TollwickSDK
