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
class IModulesInitializer {
public:
    virtual ~IModulesInitializer() = default;

    Event<ModuleType> OnModuleInitialized;

    // Refuses, with an error, a second one for a module and any once all have started.
    virtual bool AddInitializer(IModuleInitializer* initializer) = 0;
    virtual Routine InitializeAllModules() = 0;
    // False for a module that has none.
    virtual bool IsModuleInitialized(ModuleType module) const = 0;
};

class ModulesInitializer : public IModulesInitializer {
public:
    bool AddInitializer(IModuleInitializer* initializer) override;
    Routine InitializeAllModules() override;
    bool IsModuleInitialized(ModuleType module) const override { return _initializedModules.contains(module); }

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
