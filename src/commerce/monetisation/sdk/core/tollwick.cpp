/*
 * Brings the SDK up in two steps and gives static access to its shared parts. Awake binds the
 * engine-facing components in the service locator; Start then runs Initialize, which processes the
 * installers, waits for the modules and sets the flag that IsInitialized reads. The events and
 * found services live per application rather than in the component, so a game can subscribe before
 * a root exists.
 */
#include "commerce/monetisation/sdk/core/tollwick.h"

#include "commerce/monetisation/sdk/core/engine_services.h"
#include "commerce/monetisation/sdk/core/init_observer.h"
#include "commerce/monetisation/sdk/core/screen_utility.h"
#include "commerce/monetisation/sdk/core/web_presenter.h"
#include "engine/base/per_application.h"
#include "engine/scene/game_object.h"

namespace dravelund::TollwickSDK {

Tollwick::Events& Tollwick::On() {
    return PerApplication<Events>();
}

Ref<Tollwick> Tollwick::Instance() {
    return PerApplication<Ref<Tollwick>>();
}

// False until a root has woken, and from then until its modules have finished.
bool Tollwick::IsInitialized() {
    return Instance() && Instance()->_isInitialized;
}

ServiceLocator& Tollwick::GetServiceLocator() {
    return TollwickSDK::GetServiceLocator();
}

Settings& Tollwick::Settings() {
    return TollwickSDK::Settings::Instance();
}

ILogger* Tollwick::Logger() {
    // A reference to the kept slot, so the assignment below fills it. A failed lookup leaves null
    // there, and the next call tries again.
    ILogger*& found = PerApplication<Found>()._logger;
    if (!found) found = GetServiceLocator().Resolve<ILogger>();
    return found;
}

IWebPresenter* Tollwick::WebPresenter() {
    IWebPresenter*& found = PerApplication<Found>()._webPresenter;
    if (!found) found = GetServiceLocator().Resolve<IWebPresenter>();
    return found;
}

IModulesInitializer* Tollwick::ModulesInitializer() {
    return GetServiceLocator().Resolve<IModulesInitializer>();
}

const TollwickConfiguration& Tollwick::Configuration() {
    static constexpr TollwickConfiguration configuration;
    return configuration;
}

void Tollwick::Awake() {
    // Comes first, so that whatever runs from here on finds this root through Instance().
    PerApplication<Ref<Tollwick>>() = this;
    auto& mainThread = GetObject().AddComponent<MainThreadDispatcher>();
    auto& engineEvents = GetObject().AddComponent<EngineEventsDispatcher>();
    auto& routines = GetObject().AddComponent<RoutineRunner>();
    auto& orientation = GetObject().AddComponent<ScreenOrientationService>();
    ServiceLocator& locator = GetServiceLocator();
    locator.BindInstance<Tollwick>(*this);
    locator.BindInstance<MainThreadDispatcher>(mainThread);
    locator.BindSingleton<ScreenUtility>();
    locator.BindInstance<IEngineEventsDispatcher>(engineEvents);
    locator.BindInstance<IRoutineRunner>(routines);
    locator.BindInstance<IScreenOrientationService>(orientation);
    // WebPresenterModuleInstaller tests the same switch for the opposite value and binds the
    // in-app presenter then.
    if (!Settings().Core().UseInAppWebPresenter())
        locator.BindInstance<IWebPresenter>(GetObject().AddComponent<NativeWebPresenter>());
    _appState.Start(engineEvents);
    GetObject().DontDestroyOnLoad();
    On().OnInstanceCreated.Raise();
}

Routine Tollwick::Initialize() {
    // Bound ahead of the installers, so that they and the modules can resolve it.
    GetServiceLocator().BindInstance<IInitObserver>(StartupTiming());
    StartupTiming().InitStarted();
    // The exchange empties the stored event before its handlers run: they are released after this
    // one raise, and a handler added later is not called.
    std::exchange(On().OnInitializationStarted, {}).Raise();
    GetServiceLocator().ProcessInstallers();
    // The initializer is bound by the installers, so this lookup has to follow ProcessInstallers.
    co_await ModulesInitializer()->InitializeAllModules();
    co_await EndOfFrame();
    StartupTiming().InitCompleted();
    // Set before the event, so that a handler asking IsInitialized gets true.
    _isInitialized = true;
    std::exchange(On().OnInitialized, {}).Raise();
}

} // namespace dravelund::TollwickSDK
