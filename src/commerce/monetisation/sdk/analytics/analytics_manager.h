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

    std::optional<AnalyticsManagerSettings> _analyticsManagerSettings;
};

} // namespace dravelund::TollwickSDK
