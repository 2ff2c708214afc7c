#pragma once

#include "commerce/monetisation/sdk/core/modules_initializer.h"
#include "commerce/monetisation/sdk/core/services_initializer.h"

namespace dravelund::TollwickSDK {

// Starts the analytics back ends that are switched on. When all have reported, the device's profile goes out and the
// heartbeats begin.
class AnalyticsManager : public ServicesInitializer {
public:
    void Initialize();

private:
    void BeforeInitializationCallback(InitializationStatus) override;
    void AfterInitializationCallback(InitializationStatus) override;
};

class AnalyticsModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Analytics; }
    Routine Initialize() override;

private:
    bool IsModuleNeedToBeInstalled(const Settings& settings) const override;
    void InstallModule(ServiceLocator& locator) override;
};

} // namespace dravelund::TollwickSDK
