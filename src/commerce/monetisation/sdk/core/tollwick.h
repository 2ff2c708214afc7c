#pragma once

#include "commerce/monetisation/sdk/core/engine_services.h"
#include "engine/base/event.h"
#include "engine/base/namespaces.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace dravelund::TollwickSDK {

class ILogger;
class IModulesInitializer;
class IWebPresenter;
class ServiceLocator;
class Settings;

// What the game sets up in the SDK beyond its settings asset. The modules add their own operations on it.
struct TollwickConfiguration {};

// The root of the publisher's SDK. Register the packages, make one of these, and wait for IsInitialized: it installs
// them and starts the modules, the privacy window first. After that the game uses only the facades in sdk/.
class Tollwick : public Component {
public:
    static constexpr const char* SDK_VERSION = "1.19.124";

    // The first two come once.
    struct Events {
        Event<> OnInitializationStarted, OnInitialized, OnInstanceCreated;
        Event<> OnForeground, OnBackground;
    };

    static Events& On();
    static Ref<Tollwick> Instance();
    static bool IsInitialized();
    // Made on first use: the packages fill it as the application loads, before there is a root.
    static TollwickSDK::ServiceLocator& GetServiceLocator();
    static TollwickSDK::Settings& Settings();
    // Kept once found: the in-app one where the settings ask for it, else the system's browser.
    static IWebPresenter* WebPresenter();
    // Kept once found.
    static ILogger* Logger();
    // Looked up each time; none before the installers have run.
    static IModulesInitializer* ModulesInitializer();
    static const TollwickConfiguration& Configuration();

private:
    // What the accessors keep once found, for the application's life.
    struct Found {
        ILogger* _logger = nullptr;
        IWebPresenter* _webPresenter = nullptr;
    };

    void Awake() override;
    void Start() override { StartRoutine(Initialize()); }
    Routine Initialize();

    AppState _appState;
    bool _isInitialized = false;
};

} // namespace dravelund::TollwickSDK
