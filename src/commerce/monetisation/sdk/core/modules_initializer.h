#pragma once

#include "commerce/monetisation/sdk/core/service_locator.h"
#include "engine/routines/routine.h"

namespace dravelund::TollwickSDK {

// In the order in which they start.
enum class ModuleType { PrivacyPolicy, Att, Analytics, Advertising, WebPresenter };

class IModuleInitializer {
public:
    virtual ~IModuleInitializer() = default;

    virtual ModuleType Module() const = 0;
    // The next module waits for its end, however long that takes.
    virtual Routine Initialize() = 0;
};

// Starts the modules one after another.
class ModulesInitializer {
public:
    // Refuses, with an error, a second one for a module and any once all have started.
    bool AddInitializer(IModuleInitializer* initializer);
    Routine InitializeAllModules();
    bool IsModuleInitialized(ModuleType module) const { return _initializedModules.contains(module); }

    Event<ModuleType> OnModuleInitialized;

private:
    std::map<ModuleType, IModuleInitializer*> _modulesInitializers;
    std::set<ModuleType> _initializedModules;
    bool _isInitialized = false;
};

// A module that is not needed is neither installed nor started.
class AbstractModuleInstaller : public IServiceInstaller, public IModuleInitializer {
public:
    InstallerPriority Priority() const override { return InstallerPriority::Module; }
    void Install(ServiceLocator& locator) override;

protected:
    virtual bool IsModuleNeedToBeInstalled(const Settings& settings) const = 0;
    virtual void InstallModule(ServiceLocator& locator) = 0;
};

} // namespace dravelund::TollwickSDK
