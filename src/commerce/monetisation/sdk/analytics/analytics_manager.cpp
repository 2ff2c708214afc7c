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

void AnalyticsManager::Initialize() {
    const std::vector<IAnalytics*> services = GetServiceLocator().ResolveMany<IAnalytics>();
    for (IAnalytics* service : services)
        StartupTiming().SubscribeToInitializer(*service, ModuleType::Analytics);
    const auto* settings = GetServiceLocator().Resolve<IAnalyticsManagerSettings>();
    ServicesInitializer::Initialize({services.begin(), services.end()}, settings && settings->IsTrackingEnabled());
}

void AnalyticsManager::BeforeInitializationCallback(InitializationStatus) {
    GetServiceLocator().Resolve<AnalyticsUserService>()->SendUserInfo();
}

void AnalyticsManager::AfterInitializationCallback(InitializationStatus) {
    if (auto* game = GetServiceLocator().Resolve<AnalyticsGameService>()) game->StartHeartbeatsCollecting();
}

bool AnalyticsModuleInstaller::IsModuleNeedToBeInstalled(const Settings& settings) const {
    return settings.Core.IsAnalyticsEnabled() && settings.Analytics.IsAnyAnalyticsEnabled();
}

void AnalyticsModuleInstaller::InstallModule(ServiceLocator& locator) {
    locator.BindSingleton<AnalyticsUserService>();
    locator.BindSingleton<AnalyticsGameService>();
    locator.BindSingleton<HeartbeatService>();
    locator.BindSingleton<AnalyticsInAppPurchasesService>();
    locator.BindSingleton<AnalyticsManager>();
    if (Settings::Instance().Advertising.IsAnyAdsEnabled()) locator.BindSingleton<AnalyticsAdsService>();
}

Routine AnalyticsModuleInstaller::Initialize() {
    const bool isTrackingEnabled = IsTrackingEnabled();
    const Ref<Tollwick> root = Tollwick::Instance();
    GameObject& parent = GameObject::Create("AnalyticsManager", root ? &root->GetObject() : nullptr);
    const AnalyticsSettings& analytics = Settings::Instance().Analytics;
    _analyticsManagerSettings.emplace(isTrackingEnabled, analytics.UseLegacyEventSystem(),
                                      analytics.HeartbeatsInterval(), parent);
    GetServiceLocator().BindInstance<IAnalyticsManagerSettings>(*_analyticsManagerSettings);
    AnalyticsManager& manager = *GetServiceLocator().Resolve<AnalyticsManager>();
    manager.Initialize();
    co_await WaitUntil([&] { return manager.IsInitialized(); });
}

} // namespace dravelund::TollwickSDK
