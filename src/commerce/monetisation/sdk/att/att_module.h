#pragma once

#include "commerce/monetisation/sdk/core/modules_initializer.h"

namespace dravelund::TollwickSDK {

// Asks for permission to track, on platforms that require it. This one does not, so the module is never installed.
class IAttService {
public:
    virtual ~IAttService() = default;

    virtual bool IsTrackingEnabled() const = 0;
    virtual Routine RequestAttAuthorization() = 0;
};

class AttService : public IAttService {
public:
    bool IsTrackingEnabled() const override { return true; }
    Routine RequestAttAuthorization() override { return {}; }
};

class AttModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Att; }
    // Asks, where a tracking service is bound; ends at once where none is.
    Routine Initialize() override {
        IAttService* service = AttService();
        return service ? service->RequestAttAuthorization() : Routine();
    }

private:
    bool IsModuleNeedToBeInstalled(const Settings&) const override { return false; }
    void InstallModule(ServiceLocator& locator) override {
        locator.BindSingleton<IAttService, TollwickSDK::AttService>();
    }
    // Kept once found.
    IAttService* AttService() {
        if (!_attService) _attService = GetServiceLocator().Resolve<IAttService>();
        return _attService;
    }

    IAttService* _attService = nullptr;
};

// False without the module.
inline bool IsTrackingEnabled() {
    const IAttService* service = GetServiceLocator().Resolve<IAttService>();
    return service && service->IsTrackingEnabled();
}

} // namespace dravelund::TollwickSDK
