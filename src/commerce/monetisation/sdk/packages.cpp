/*
 * Fills the service locator with the SDK's bindings and installers, and carries the close of the
 * consent form to the event that TollwickPrivacyPolicy offers. RegisterPackages binds single
 * services first, sets up the relay, then adds the installers in the order written.
 */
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
#include "commerce/monetisation/sdk/core/tollwick.h"
#include "commerce/monetisation/sdk/core/web_presenter.h"
#include "commerce/monetisation/sdk/tollwick_privacy_policy.h"
#include "engine/base/per_application.h"

namespace dravelund::TollwickSDK {

namespace {

// The comma fold runs from left to right, so the order of the type arguments is the order of
// adding.
template <class... Installers>
void Add(ServiceLocator& locator) {
    (locator.AddInstaller(std::make_unique<Installers>()), ...);
}

// The facade passes on each close of the consent form. The manager is made on first use, so the relay looks for it
// only as the start-up begins, which happens once.
void RelayConsentFormClosed() {
    // Kept per application, so it outlives this call and the lambdas may hold it by reference.
    Owner& relay = PerApplication<Owner, IConsentManager>();
    Tollwick::On().OnInitializationStarted.Subscribe(&relay, [&relay] {
        IConsentManager* manager = GetServiceLocator().Resolve<IConsentManager>();
        // With the consent form setting off, RegisterPackages binds no manager, and there is
        // nothing to relay.
        if (!manager) return;
        manager->OnConsentFormClosed.Subscribe(&relay, [] {
            LogInfo("CMP form closed.");
            TollwickPrivacyPolicy::OnConsentFormClosed().Raise();
        });
    });
}

} // namespace

void RegisterPackages() {
    ServiceLocator& locator = GetServiceLocator();
    // Read at once, as the application loads.
    locator.BindSingleton<IUserAnalyticsInfo, UserAnalyticsInfo>();
    locator.Resolve<IUserAnalyticsInfo>();
    locator.BindSingleton<HeartbeatCurrentValues>();
    // Read only here, so a setting changed after registration does not bind the manager.
    if (Settings::Instance().PrivacyPolicy().UseAdMobConsentForm())
        locator.BindSingleton<IConsentManager, AdMobConsentManager>();
    // Must come before the start-up begins: a later subscription would miss an event that is
    // raised once.
    RelayConsentFormClosed();
    Add<PrivacyPolicyModuleInstaller, AttModuleInstaller, AnalyticsModuleInstaller, AdvertisingModuleInstaller,
        WebPresenterModuleInstaller>(locator);
    AddAnalyticsInstallers(locator);
    Add<AppLovinInstaller, FacebookAdsAdapterInstaller, DebugInstaller>(locator);
}

} // namespace dravelund::TollwickSDK
