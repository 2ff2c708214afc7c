/*
 * Declares the analytics module's front, its start-up settings and the installer that ties them
 * together. The installer owns the settings and binds them as an interface; the manager finds them
 * through the locator, along with the fan-out services. Callers reach a single back end through
 * the typed GetService, which searches a map that ServicesInitializer's callbacks keep up to date.
 * The manager holds plain pointers and owns none of what they point to.
 */
#pragma once

#include "commerce/monetisation/sdk/core/modules_initializer.h"
#include "commerce/monetisation/sdk/core/services_initializer.h"
#include "engine/scene/game_object.h"

namespace dravelund::TollwickSDK {

// How the analytics module was set up when it started.
class IAnalyticsManagerSettings {
public:
    virtual ~IAnalyticsManagerSettings() = default;

    virtual bool IsTrackingEnabled() const = 0;
    virtual bool UseLegacyEventSystem() const = 0;
    virtual float HeartbeatsInterval() const = 0;
    // Where the analytics' scene objects live, under the SDK's root.
    virtual GameObject* ParentSceneObject() const = 0;
};

// A fixed copy of the values taken when the module starts, so later changes to the application's
// settings don't show here.
class AnalyticsManagerSettings final : public IAnalyticsManagerSettings {
public:
    AnalyticsManagerSettings(bool isTrackingEnabled, bool useLegacyEventSystem, float heartbeatsInterval,
                             GameObject& parentSceneObject)
        : _isTrackingEnabled(isTrackingEnabled),
          _useLegacyEventSystem(useLegacyEventSystem),
          _heartbeatsInterval(heartbeatsInterval),
          _parentSceneObject(&parentSceneObject) {}

    bool IsTrackingEnabled() const override { return _isTrackingEnabled; }
    bool UseLegacyEventSystem() const override { return _useLegacyEventSystem; }
    float HeartbeatsInterval() const override { return _heartbeatsInterval; }
    GameObject* ParentSceneObject() const override { return _parentSceneObject.Get(); }

private:
    bool _isTrackingEnabled, _useLegacyEventSystem;
    float _heartbeatsInterval;
    Ref<GameObject> _parentSceneObject;
};

// Declarations are enough for the pointers held here, but a caller of the typed GetService needs
// the full IAnalytics, because dynamic_cast works only from a complete class.
class IAnalytics;
class IAnalyticsAdsService;
class IAnalyticsGameService;
class IAnalyticsInAppPurchasesService;
class IAnalyticsUserService;

// The analytics module's front: the back ends that have started, and the fan-out services the module has.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    virtual bool IsInitialized() const = 0;
    // Null where the module has none.
    virtual IAnalyticsAdsService* AnalyticsAdsService() const = 0;
    virtual IAnalyticsGameService* AnalyticsGameService() const = 0;
    virtual IAnalyticsUserService* AnalyticsUserService() const = 0;
    virtual IAnalyticsInAppPurchasesService* AnalyticsInAppPurchasesService() const = 0;
    virtual void Initialize() = 0;

    // Null unless a back end of that type has started.
    template <class Service>
    Service* GetService() const {
        // Name the back end's concrete class, not an interface or base: the look-up is by exact
        // type, and the cast of a null result is null again.
        return dynamic_cast<Service*>(GetService(typeid(Service)));
    }

protected:
    virtual IAnalytics* GetService(std::type_index type) const = 0;
};

// Starts the analytics back ends that are switched on. When all have reported, the device's profile goes out and the
// heartbeats begin.
class AnalyticsManager final : public IAnalyticsManager, public IResolvable, public ServicesInitializer {
public:
    // Has to run before Initialize, which uses the stored locator without a test.
    void ResolveDependencies(ServiceLocator& locator) override;

    // Both the interface and ServicesInitializer have this name, so the call is qualified to reach
    // the initializer's state and not itself.
    bool IsInitialized() const override { return ServicesInitializer::IsInitialized(); }
    IAnalyticsAdsService* AnalyticsAdsService() const override { return _analyticsAdsService; }
    IAnalyticsGameService* AnalyticsGameService() const override { return _analyticsGameService; }
    IAnalyticsUserService* AnalyticsUserService() const override { return _analyticsUserService; }
    IAnalyticsInAppPurchasesService* AnalyticsInAppPurchasesService() const override {
        return _analyticsInAppPurchasesService;
    }
    void Initialize() override;
    using IAnalyticsManager::GetService;

private:
    // Overriding this overload would hide the base's template of the same name, hence the
    // using-declaration above.
    IAnalytics* GetService(std::type_index type) const override;
    // Adds or removes the one entry for the service's class; services that aren't IAnalytics are
    // passed over.
    void OnAvailableServicesChanged(IInitializable& service, bool isAvailable) override;
    void BeforeInitializationCallback(InitializationStatus) override;
    void AfterInitializationCallback(InitializationStatus) override;

    // Keyed by concrete class and holding only the back ends now available.
    std::map<std::type_index, IAnalytics*> _availableAnalyticServices;
    // Points into the installer's own member. Null counts as tracking switched off.
    const IAnalyticsManagerSettings* _analyticsManagerSettings = nullptr;
    ServiceLocator* _serviceLocator = nullptr;
    IAnalyticsAdsService* _analyticsAdsService = nullptr;
    IAnalyticsGameService* _analyticsGameService = nullptr;
    IAnalyticsUserService* _analyticsUserService = nullptr;
    IAnalyticsInAppPurchasesService* _analyticsInAppPurchasesService = nullptr;
};

// Binds the module's services if the settings ask for them, then starts them and suspends until
// the manager is initialized.
class AnalyticsModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Analytics; }
    Routine Initialize() override;

private:
    bool IsModuleNeedToBeInstalled(const Settings& settings) const override;
    void InstallModule(ServiceLocator& locator) override;

    // Empty until Initialize knows whether tracking is on. Its address is handed to the locator,
    // so it must stay in place while the module is in use.
    std::optional<AnalyticsManagerSettings> _analyticsManagerSettings;
};

} // namespace dravelund::TollwickSDK
