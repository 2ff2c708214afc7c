/*
 * Collects the modules' initializers and starts them in turn. An installer binds its module's
 * services in the locator and then registers itself here; InitializeAllModules later waits for
 * each one, notes it as started and announces it. Once that run ends, no more can be added.
 */
#include "commerce/monetisation/sdk/core/modules_initializer.h"

#include "commerce/monetisation/sdk/core/init_observer.h"

namespace dravelund::TollwickSDK {

bool ModulesInitializer::AddInitializer(IModuleInitializer* initializer) {
    if (_isInitialized)
        LogError("Cannot add module initializer, when modules already initialized.");
    else if (!initializer)
        LogError("Initializer cannot be null.");
    else if (!_modulesInitializers.emplace(initializer->Module(), initializer).second)
        LogError("{0} initializer already added!", initializer->Module());
    else
        return true;
    return false;
}

Routine ModulesInitializer::InitializeAllModules() {
    if (_isInitialized) co_return;
    IInitObserver& observer = *GetServiceLocator().Resolve<IInitObserver>();
    // The map sorts by ModuleType, so Analytics starts before Advertising whichever was added
    // first.
    for (const auto& [module, initializer] : _modulesInitializers) {
        if (IsModuleInitialized(module)) continue;
        const float start = observer.CurrentTime();
        LogInfo("{0}Module Initialization", module);
        co_await initializer->Initialize();
        // Recorded before the event, so that a handler asking IsModuleInitialized gets true.
        _initializedModules.insert(module);
        observer.SetModuleInitTime(module, start);
        OnModuleInitialized.Raise(module);
    }
    _isInitialized = true;
}

void AbstractModuleInstaller::Install(ServiceLocator& locator) {
    if (!IsModuleNeedToBeInstalled(Settings::Instance())) return;
    InstallModule(locator);
    // IModulesInitializer must be bound by now; InstallerPriority puts ModulesInitializer ahead of
    // Module for this.
    locator.Resolve<IModulesInitializer>()->AddInitializer(this);
}

} // namespace dravelund::TollwickSDK
