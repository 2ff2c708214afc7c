/*
 * Binds the SDK's basic services in the locator: the logger, the settings, the modules initializer
 * and the debug aids. The base class stores the locator before it calls each Install here, which
 * is why Locator can be used inside them.
 */
#include "commerce/monetisation/sdk/core/installers.h"

#include "commerce/monetisation/sdk/core/modules_initializer.h"
#include "commerce/monetisation/sdk/tollwick_advertising.h"
#include "engine/scene/template.h"

namespace dravelund::TollwickSDK {

void LoggerInstaller::Install() {
    Locator().BindInstance(_settings);
    // The one that the SDK's own lines go through, made on first use.
    if (BindInfo<ILogger>* logger = Locator().Bind<ILogger>()) logger->FromMethod([] { return &SdkLogger(); });
}

void SettingsInstaller::Install() {
    ServiceLocator& locator = Locator();
    locator.BindInstance(_settings);
    // Each record is bound separately, so a module can resolve just its own, as the privacy policy
    // module does with PrivacyPolicySettings.
    locator.BindInstance(_settings.Core());
    locator.BindInstance(_settings.PrivacyPolicy());
    locator.BindInstance(_settings.Analytics());
    locator.BindInstance(_settings.Hessary());
    locator.BindInstance(_settings.Facebook());
    locator.BindInstance(_settings.GameAnalytics());
    locator.BindInstance(_settings.Firebase());
    locator.BindInstance(_settings.AppsFlyer());
    locator.BindInstance(_settings.AppMetrica());
    locator.BindInstance(_settings.Advertising());
    locator.BindInstance(_settings.AppLovin);
    locator.BindInstance(_settings.Amazon());
    locator.BindInstance(_settings.IronSource());
}

void ModulesInitializerInstaller::Install() {
    Locator().BindSingleton<IModulesInitializer, ModulesInitializer>();
}

// Decided at compile time by NDEBUG, the macro that also turns off the standard assert.
bool DebugInstaller::IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void DebugInstaller::Install() {
    if (IsDebugBuild()) Locator().BindSingleton<TollwickDebug>();
}

void TollwickDebug::ShowSettingsPanel() const {
    // Runs before the panel is created from its template.
    TollwickAdvertising::ValidateIntegration();
    Instantiate(LoadTemplate("Tollwick/debug_panel"));
}

} // namespace dravelund::TollwickSDK
