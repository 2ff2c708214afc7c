/*
 * Connects ads and analytics to the rest of the program in two steps: one adds the types to the
 * engine's type registry, the other binds settings and services in the container. Callers
 * elsewhere ask for the interfaces, so an implementation can be exchanged here alone.
 */
#include "commerce/monetisation/monetisation_module.h"

#include "backends/ads/test_ad_panel.h"
#include "commerce/monetisation/ads/ad_reward_needed_sender_component.h"
#include "commerce/monetisation/ads/max_ad.h"
#include "commerce/monetisation/analytics/analytics_service.h"
#include "commerce/monetisation/analytics/stage_analytics.h"
#include "commerce/monetisation/run_listener.h"
#include "commerce/monetisation/sdk/analytics/remote_config_defaults.h"
#include "commerce/monetisation/sdk/analytics/user_analytics.h"
#include "commerce/monetisation/sdk/anr/anr_checker.h"
#include "commerce/monetisation/sdk/consent/privacy_policy_localization_component.h"
#include "commerce/monetisation/sdk/consent/privacy_window.h"
#include "commerce/monetisation/sdk/core/settings.h"
#include "commerce/monetisation/sdk/core/tollwick.h"
#include "commerce/monetisation/sdk/debug_panel.h"
#include "commerce/monetisation/sdk/packages.h"
#include "commerce/shop/product_data.h"
#include "engine/base/log.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"

namespace dravelund {

using namespace TollwickSDK;

// Includes AdPacing and AdUnitIds, which RegisterMonetisation loads as content.
void RegisterMonetisationTypes() {
    Types::Add<Settings, Tollwick, PrivacyPolicyController, PrivacyWindowView, DebugSettingsPanel, TestAdPanel>();
    Types::Add<CheckerSettingsSO, RemoteConfigDefaults>();
    Types::Add<AnalyticsConfiguration, AdPacing, AdUnitIds, AdRewardNeededSenderComponent>();
    Types::Add<GameProductData, PrivacyPolicyLocalizationComponent>();
}

void RegisterMonetisation(ContainerBuilder& builder) {
    // Both loads run during registration and are dereferenced at once, so this content has to be
    // available by then.
    builder.RegisterInstance(*Content::Load<AdPacing>("monetisation/pacing"));
    builder.RegisterInstance(*Content::Load<AdUnitIds>("monetisation/adUnits"));
    builder.Register<IAnalyticsService, AnalyticsService>();
    builder.Register<IAdsService, MaxAd>();
    builder.Register<IRunListener, RunListener>();
    // StageAnalytics needs IAnalyticsService, bound above, and IStorageService, which this
    // function does not bind.
    builder.Register<IStageListener, StageAnalytics>();
}

} // namespace dravelund
