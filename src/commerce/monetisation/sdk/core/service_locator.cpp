/*
 * Holds the SDK's bindings and runs the installers that fill them. GetServiceLocator makes the
 * application's locator on first use and gives it its basic installers; ProcessInstallers runs
 * those still waiting. Bindings are found by exact type, and the first one for a type stays.
 */
#include "commerce/monetisation/sdk/core/service_locator.h"

#include "commerce/monetisation/sdk/core/app_utility.h"
#include "commerce/monetisation/sdk/core/installers.h"
#include "engine/base/per_application.h"

namespace dravelund::TollwickSDK {

void ServiceLocator::AddInstaller(std::unique_ptr<IServiceInstaller> installer) {
    if (!installer) return LogError("Installer cannot be null.");
    // Refers to the installer itself, so it stays valid after the pointer is moved below.
    const IServiceInstaller& added = *installer;
    for (const InstallerInfo& info : _serviceInstallers)
        if (const IServiceInstaller& known = *info.Installer; typeid(known) == typeid(added))
            return LogWarning("Installer already added: {0}", TypeName(typeid(added)));
    // A deque leaves its elements in place as it grows at the end, so info holds even if Install
    // adds further installers.
    InstallerInfo& info = _serviceInstallers.emplace_back(std::move(installer));
    if (added.Priority() == InstallerPriority::Instant) Install(info);
}

void ServiceLocator::ProcessInstallers() {
    // Equal keys keep their order of insertion in a multimap, which gives the order of adding
    // within one priority.
    std::multimap<InstallerPriority, InstallerInfo*> ordered;
    for (InstallerInfo& info : _serviceInstallers)
        ordered.emplace(info.Installer->Priority(), &info);
    for (const auto& [priority, info] : ordered)
        Install(*info);
}

void ServiceLocator::Install(InstallerInfo& info) {
    // Marked before the call, so an installer that leads back here is not run twice.
    if (!std::exchange(info.IsInstalled, true)) info.Installer->Install(*this);
}

Binding* ServiceLocator::Add(const std::type_info& type, std::unique_ptr<Binding> binding) {
    if (!Find(type)) return _dependencies.emplace_back(type, std::move(binding)).second.get();
    LogWarning("{0} is already binded! Skipped.", FullTypeName(type));
    return nullptr;
}

Binding* ServiceLocator::Find(const std::type_info& type) const {
    for (const auto& [bound, binding] : _dependencies)
        if (bound == type) return binding.get();
    return nullptr;
}

ServiceLocator& GetServiceLocator() {
    auto& locator = PerApplication<std::unique_ptr<ServiceLocator>>();
    if (locator) return *locator;
    // Stored before the installers are added, so that one of them calling GetServiceLocator gets
    // this locator and does not start another.
    locator = std::make_unique<ServiceLocator>();
    locator->BindSingleton<AppUtility>();
    Settings& settings = Settings::Instance();
    locator->AddInstaller(std::make_unique<LoggerInstaller>(settings.Logging()));
    locator->AddInstaller(std::make_unique<SettingsInstaller>(settings));
    locator->AddInstaller(std::make_unique<ModulesInitializerInstaller>());
    return *locator;
}

} // namespace dravelund::TollwickSDK
