/*
 * Brings the analytics module up and keeps track of which back ends are running. The installer
 * binds the fan-out services and the manager, then publishes the settings, resolves the manager
 * and waits until it reports itself initialized. The manager gives the bound back ends to
 * ServicesInitializer, whose callbacks fill the map of available services, send the user's profile
 * and start the heartbeats. The settings have to be bound before the manager is resolved, because
 * ResolveDependencies looks them up.
 */
#include "commerce/monetisation/sdk/analytics/analytics_manager.h"

#include "commerce/monetisation/sdk/advertising/ad_analytics.h"
#include "commerce/monetisation/sdk/analytics/game_analytics.h"
#include "commerce/monetisation/sdk/analytics/heartbeats.h"
#include "commerce/monetisation/sdk/analytics/user_analytics.h"
#include "commerce/monetisation/sdk/att/att_module.h"
#include "commerce/monetisation/sdk/core/init_observer.h"
#include "commerce/monetisation/sdk/core/tollwick.h"
#include "engine/scene/game_object.h"

namespace dravelund::TollwickSDK {

void AnalyticsManager::ResolveDependencies(ServiceLocator& locator) {
    _serviceLocator = &locator;
    // Null when no ads are enabled, since InstallModule then leaves this service unbound.
    _analyticsAdsService = locator.Resolve<IAnalyticsAdsService>();
    _analyticsGameService = locator.Resolve<IAnalyticsGameService>();
    _analyticsUserService = locator.Resolve<IAnalyticsUserService>();
    _analyticsInAppPurchasesService = locator.Resolve<IAnalyticsInAppPurchasesService>();
    _analyticsManagerSettings = locator.Resolve<IAnalyticsManagerSettings>();
}

void AnalyticsManager::Initialize() {
    const std::vector<IAnalytics*> services = _serviceLocator->ResolveMany<IAnalytics>();
    // Timing subscribes before the start-up below, so a back end that reports at once is still
    // measured.
    for (IAnalytics* service : services)
        StartupTiming().SubscribeToInitializer(*service, ModuleType::Analytics, service->ServiceName());
    // Without settings, tracking counts as off.
    ServicesInitializer::Initialize({services.begin(), services.end()},
                                    _analyticsManagerSettings && _analyticsManagerSettings->IsTrackingEnabled());
}

// Finds exact classes only, because the map is keyed by each service's own dynamic type.
IAnalytics* AnalyticsManager::GetService(std::type_index type) const {
    const auto found = _availableAnalyticServices.find(type);
    return found == _availableAnalyticServices.end() ? nullptr : found->second;
}

void AnalyticsManager::OnAvailableServicesChanged(IInitializable& service, bool isAvailable) {
    auto* analytics = dynamic_cast<IAnalytics*>(&service);
    if (!analytics) return;
    // typeid of the dereferenced pointer gives the concrete class, so two services of one class
    // would share a slot, the later replacing the earlier.
    if (isAvailable)
        _availableAnalyticServices[typeid(*analytics)] = analytics;
    else
        _availableAnalyticServices.erase(typeid(*analytics));
}

void AnalyticsManager::BeforeInitializationCallback(InitializationStatus) {
    if (_analyticsUserService) _analyticsUserService->SendUserInfo();
}

void AnalyticsManager::AfterInitializationCallback(InitializationStatus) {
    if (_analyticsGameService) _analyticsGameService->StartHeartbeatsCollecting();
}

// The core switch and at least one back end are both needed; either alone installs nothing.
bool AnalyticsModuleInstaller::IsModuleNeedToBeInstalled(const Settings& settings) const {
    return settings.Core().IsAnalyticsEnabled() && settings.Analytics().IsAnyAnalyticsEnabled();
}

void AnalyticsModuleInstaller::InstallModule(ServiceLocator& locator) {
    locator.BindSingleton<IAnalyticsUserService, AnalyticsUserService>();
    locator.BindSingleton<IAnalyticsGameService, AnalyticsGameService>();
    locator.BindSingleton<IHeartbeatService, HeartbeatService>();
    locator.BindSingleton<IAnalyticsInAppPurchasesService, AnalyticsInAppPurchasesService>();
    locator.BindSingleton<IAnalyticsManager, AnalyticsManager>();
    if (Settings::Instance().Advertising().IsAnyAdsEnabled())
        locator.BindSingleton<IAnalyticsAdsService, AnalyticsAdsService>();
}

Routine AnalyticsModuleInstaller::Initialize() {
    const bool isTrackingEnabled = IsTrackingEnabled();
    const Ref<Tollwick> root = Tollwick::Instance();
    // Without a root, the scene object is created with no parent.
    GameObject& parent = GameObject::Create("AnalyticsManager", root ? &root->GetObject() : nullptr);
    const AnalyticsSettings& analytics = Settings::Instance().Analytics();
    // The values live in the installer, and the locator and manager only point to them, so the
    // installer must outlive both uses.
    _analyticsManagerSettings.emplace(isTrackingEnabled, analytics.UseLegacyEventSystem(),
                                      analytics.HeartbeatsInterval(), parent);
    GetServiceLocator().BindInstance<IAnalyticsManagerSettings>(*_analyticsManagerSettings);
    IAnalyticsManager& manager = *GetServiceLocator().Resolve<IAnalyticsManager>();
    manager.Initialize();
    // The back ends start asynchronously, so the routine stays suspended until the manager is
    // done.
    co_await WaitUntil([&] { return manager.IsInitialized(); });
}

} // namespace dravelund::TollwickSDK
