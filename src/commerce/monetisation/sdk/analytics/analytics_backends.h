#pragma once

#include "engine/base/event.h"

namespace dravelund::TollwickSDK {

class ServiceLocator;

// Raised once the app-analytics client has found all it depends on, just before that service reports its start.
Event<>& OnFirebaseDependenciesReady();

// Each adds its back end's installer, which binds the service if the settings switch it on, and gives the fan-out
// services its adapters once that has started.
void HessaryConfiguration(ServiceLocator& locator);
void FirebaseAnalyticsConfiguration(ServiceLocator& locator);
void FacebookAnalyticsConfiguration(ServiceLocator& locator);
void GameAnalyticsConfiguration(ServiceLocator& locator);
void AppsFlyerAnalyticsConfiguration(ServiceLocator& locator);
void AppMetricaAnalyticsConfiguration(ServiceLocator& locator);

// All six, as the application loads.
void AddAnalyticsInstallers(ServiceLocator& locator);

} // namespace dravelund::TollwickSDK
