#pragma once

namespace dravelund::TollwickSDK {

class ServiceLocator;

// One installer for each of the six back ends. Each binds its service if the settings switch it on, and gives the
// fan-out services its adapters once that has started.
void AddAnalyticsInstallers(ServiceLocator& locator);

} // namespace dravelund::TollwickSDK
