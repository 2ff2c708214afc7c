#pragma once

#include "engine/base/event.h"

namespace dravelund::TollwickSDK {

class ServiceLocator;

// Raised once the app-analytics client has found all it depends on, just before that service reports its start.
Event<>& OnFirebaseDependenciesReady();

// One installer for each of the six back ends. Each binds its service if the settings switch it on, and gives the
// fan-out services its adapters once that has started.
void AddAnalyticsInstallers(ServiceLocator& locator);

} // namespace dravelund::TollwickSDK
