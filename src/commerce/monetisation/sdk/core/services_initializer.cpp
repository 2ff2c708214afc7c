/*
 * Starts a set of services by ascending priority and sums up their reports in one result. Each
 * report comes back through the service's event to OnReport, either inside Initialize or later,
 * and the last one awaited leads to Finish. The services are kept as plain pointers, so they must
 * outlive their use here.
 */
#include "commerce/monetisation/sdk/core/services_initializer.h"

#include "commerce/monetisation/sdk/core/logger.h"

namespace dravelund::TollwickSDK {

void ServicesInitializer::Initialize(const std::vector<IInitializable*>& services, bool isTrackingEnabled) {
    if (services.empty()) return Finish(InitializationStatus::None);
    std::multimap<int, IInitializable*> ordered;
    for (IInitializable* service : services) {
        if (std::ranges::count(_initializingServices, service) > 0) continue;
        // All are listed before the first one starts. If the first of two reports at once, the
        // second is still listed, so the set does not finish early.
        _initializingServices.push_back(service);
        ordered.emplace(service->Priority(), service);
    }
    for (const auto& [priority, service] : ordered) {
        // Subscribed before the start, since a service may report from within it.
        service->OnServiceInitialized.Subscribe(
            this, [this, service](InitializationStatus status) { OnReport(*service, status); });
        service->Initialize(isTrackingEnabled);
    }
}

void ServicesInitializer::OnReport(IInitializable& service, InitializationStatus status) {
    if (status == InitializationStatus::Success) {
        _availableServices.push_back(&service);
        OnAvailableServicesChanged(service, true);
    } else if (status == InitializationStatus::Failed) {
        _isAnyServiceInitializationFailed = true;
        LogError(Format("Service {0} initialized ", TypeName(typeid(service))) + Format("with status {0}", status));
        if (std::erase(_availableServices, &service) > 0) OnAvailableServicesChanged(service, false);
    }
    // Any status ends the wait, even None or Warning, which neither make the service available nor
    // count as a failure.
    std::erase(_initializingServices, &service);
    // A report after the finish still updates the available services, but does not raise
    // OnInitialized again.
    if (!_initializingServices.empty() || _isInitialized) return;
    const auto result =
        _isAnyServiceInitializationFailed ? InitializationStatus::Failed : InitializationStatus::Success;
    Finish(result);
    AfterInitializationCallback(result);
}

void ServicesInitializer::Finish(InitializationStatus result) {
    BeforeInitializationCallback(result);
    // Set between the two: BeforeInitializationCallback still sees IsInitialized false, while the
    // handlers of OnInitialized see true.
    _isInitialized = true;
    OnInitialized.Raise(result);
}

} // namespace dravelund::TollwickSDK
