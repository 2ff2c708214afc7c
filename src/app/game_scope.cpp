/*
 * Assembles one stage of a run and takes it down again. The scope registers the scene's
 * components, the view models and the module injectors, and the entry point built from that
 * container brings them to life. Its routine waits for the application, settles the hero, scenario
 * and progress, creates the worlds and the clock, binds the screens, and only then initializes the
 * camera and the start-ups. That order matters, because the worlds are shared through a global
 * provider that has to be filled before anything runs in them.
 */
#include "app/scopes.h"

#include "app/debug/gui_debug_menu.h"
#include "app/startup/app_initialization_service.h"
#include "app/world_startups.h"
#include "commerce/monetisation/analytics/debug_analytics_service.h"
#include "commerce/monetisation/analytics/events/run_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "core/utils/factory.h"
#include "core/utils/instantiator.h"
#include "engine/container/scope.h"
#include "engine/scene/template.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/diseases/decease_module.h"
#include "gameplay/combat/health/health_module.h"
#include "gameplay/combat/health/run_end_prompt.h"
#include "kit/audio/in_game_audio_controller.h"
#include "kit/camera/camera_controller.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "meta/diseases/decease_service.h"
#include "meta/results/game_result_module.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "scenario/portal/portal_modules.h"
#include "scenario/run_scenario.h"
#include "scenario/scenario_module.h"
#include "ui/run/cards/card_panel_view_model.h"
#include "ui/run/chest/drop_chest_reward_view_model.h"
#include "ui/run/game_end/game_end_view_model.h"
#include "ui/run/game_ui_module.h"
#include "ui/run/game_view_factories.h"
#include "ui/run/game_view_service.h"
#include "ui/run/hud/hud_view_model.h"
#include "ui/run/levelup/level_up_screen_view_model.h"
#include "ui/run/pause/pause_view_model.h"
#include "ui/run/popups/heart_view.h"
#include "ui/run/popups/stage_completion_map.h"
#include "ui/run/results/game_result_screen.h"

namespace dravelund {
namespace {

// For developers: starts the game scene with this hero and scenario, whatever the menus chose.
class DevGameStartupData {
public:
    // No field is required, since a scene without the override needs neither asset. With the
    // override on, the hero is dereferenced and the scenario's name is read, so both must be set.
    void Describe(Fields& fields) {
        fields("overrideGameStartup", _overrideGameStartup);
        fields("heroData", _heroData);
        fields("runScenario", _runScenario);
    }

    bool OverrideGameStartup() const { return _overrideGameStartup; }
    // The type is written with its namespace because the method of the same name hides it inside
    // this class.
    AssetRef<dravelund::HeroData> HeroData() const { return _heroData; }
    AssetRef<dravelund::RunScenario> RunScenario() const { return _runScenario; }

private:
    bool _overrideGameStartup = false;
    AssetRef<dravelund::HeroData> _heroData;
    AssetRef<dravelund::RunScenario> _runScenario;
};

// Makes the worlds, the clock and the screens of one stage, and ends them with the scene.
class GameEntryPoint : public Owner {
public:
    GameEntryPoint(IAppInitializationService& initialization, IGameStartupService& startup, CoreStartup& core,
                   ScenarioWorldStartup& scenario, GameWorldStartup& game, GuiWorldStartup& gui,
                   CameraController& camera, const DevGameStartupData& devStartup, IAnalyticsService& analytics,
                   HudViewModel& hud, IViewFactory<HudViewModel>& hudFactory, Container& services)
        : _initialization(initialization),
          _startup(startup),
          _core(core),
          _scenario(scenario),
          _game(game),
          _gui(gui),
          _camera(camera),
          _devStartup(devStartup),
          _errorReports(analytics.DebugAnalytics()),
          _hud(hud),
          _hudFactory(hudFactory),
          _services(services) {}

    void Initialize() { StartRoutine(Run()); }

    // May be called while Run is still waiting, so the start-ups and the camera must bear being
    // disposed without having been initialized.
    void Dispose() {
        for (WorldStartup* startup : InStartOrder())
            startup->Dispose();
        _camera.Dispose();
        // Flushed after the worlds have ended, so that anything reported during their disposal
        // goes out as well.
        _errorReports.Flush();
        // The clock outlasts the worlds. It is empty if the scene closes before Run got as far as
        // making it.
        if (_clock) _clock->Dispose();
    }

private:
    // Serves both Initialize and Dispose, so the start-ups end in the order they began and not in
    // reverse.
    std::array<WorldStartup*, 4> InStartOrder() { return {&_core, &_scenario, &_game, &_gui}; }

    Routine Run() {
        co_await _initialization.Initialize();
        // Comes before the run's details are recorded, so that error reports name the developer's
        // scenario and not the one from the menus.
        if (_devStartup.OverrideGameStartup()) ApplyDevStartup();
        // A tracker that already exists is kept, and its stage index with it; a new one is made
        // only when there is none.
        if (!GameProgressionTracker::Exists()) GameProgressionTracker::CreateTracker();
        DebugAnalyticsServiceExtensions::SetRunDetails(
            _errorReports, _startup.RunScenario()->Name(),
            GameProgressionTracker::GetInstance().GameProgression.GetStageIndex());
        // Only creates the worlds. They have to be in the provider before the screens are bound
        // and the start-ups initialized.
        CreateWorlds();
        // Constructed here and not with the entry point, so that no clock exists during the wait
        // above.
        _clock.emplace();
        BuildScreens();
        // The camera is ready before the first start-up is initialized.
        _camera.Initialize();
        for (WorldStartup* startup : InStartOrder())
            startup->Initialize();
    }

    // Finds both the view model and its factory by type. Each type used below therefore needs both
    // registrations, and a missing one shows only when the stage starts.
    template <class ViewModel>
    void CreateView() {
        _services.Resolve<IViewFactory<ViewModel>>().Create(_services.Resolve<ViewModel>());
    }

    // All are bound before any world runs. The HUD goes beneath the others.
    void BuildScreens() {
        _hudFactory.Create(_hud);
        CreateView<GameEndViewModel>();
        CreateView<GameResultScreenViewModel>();
        CreateView<LevelUpScreenViewModel>();
        CreateView<CardPanelViewModel>();
        CreateView<PauseViewModel>();
        CreateView<DropChestRewardViewModel>();
    }

    void ApplyDevStartup() {
        _startup.SetHero(*_devStartup.HeroData());
        // The skin is looked up for the developer's hero; leaving the earlier one in place could
        // pair it with a hero it does not belong to.
        _startup.SetHeroSkin(*HeroSkinsService::Instance()->GetSelectedSkin(*_devStartup.HeroData()));
        _startup.SetRunScenario(_devStartup.RunScenario());
    }

    // Creates three worlds from four start-ups, as the core one is not asked for any. All three
    // are published before the first Initialize, so a system in one world can already find the
    // others.
    void CreateWorlds() {
        WorldProvider& worlds = WorldProvider::GetInstance();
        worlds.SetGameWorld(_game.CreateWorld());
        worlds.SetGuiWorld(_gui.CreateWorld());
        worlds.SetGameScenarioWorld(_scenario.CreateWorld());
    }

    IAppInitializationService& _initialization;
    IGameStartupService& _startup;
    CoreStartup& _core;
    ScenarioWorldStartup& _scenario;
    GameWorldStartup& _game;
    GuiWorldStartup& _gui;
    CameraController& _camera;
    const DevGameStartupData& _devStartup;
    IDebugAnalyticsService& _errorReports;
    HudViewModel& _hud;
    IViewFactory<HudViewModel>& _hudFactory;
    Container& _services;
    // Optional so that it can be made partway through Run, and so that Dispose can tell whether
    // that happened.
    std::optional<TimeTracker> _clock;
};

// Registers what a stage needs from its scene and leaves all starting to the entry point.
class GameScope : public Scope {
public:
    void Describe(Fields& fields) override {
        fields("gameContext", _gameContext);
        fields("prefabRegistry", _prefabRegistry).Required();
        fields("devGameStartupData", _devGameStartupData);
        fields("startups", _startups).Required();
        fields("cameraController", _cameraController).Required();
        fields("audioController", _audioController).Required();
    }

private:
    // The factories registered here run only when something is resolved, so one may ask for a type
    // that a later step registers.
    void Configure(ContainerBuilder& builder) override {
        RegisterContexts(builder);
        RegisterRegistries(builder);
        RegisterServices(builder);
        RegisterViewModels(builder);
        RegisterGameViewFactories(builder);
        RegisterSystems(builder);
        RegisterModuleInjectors(builder);
        RegisterComponents(builder);
        builder.RegisterEntryPoint<GameEntryPoint>();
    }

    void RegisterContexts(ContainerBuilder& builder) {
        builder.RegisterInstance(_gameContext);
        builder.RegisterInstance(_devGameStartupData);
    }

    void RegisterRegistries(ContainerBuilder& builder) {
        // Registered under its interface, so those who need prefabs ask for that and not for the
        // asset's own type.
        builder.RegisterInstance<IGamePrefabRegistry>(*_prefabRegistry);
    }

    static void RegisterServices(ContainerBuilder& builder) {
        builder.Register<IInstantiator, Instantiator>();
        builder.Register<GameViewService>();
    }

    static void RegisterViewModels(ContainerBuilder& builder) {
        builder.Register<GameEndViewModel>();
        // The pointer shares no ownership: made from an empty owner, it has a use count of zero
        // and deletes nothing. An ordinary shared pointer to the same object would delete the view
        // model a second time. The container's view model must therefore outlive every user of the
        // prompt.
        builder.RegisterMadeBy<RunEndPrompt>([](Container& services) {
            // The simulation's face of the view model, which the registration above owns.
            return std::shared_ptr<RunEndPrompt>(std::shared_ptr<void>(), &services.Resolve<GameEndViewModel>());
        });
        builder.Register<GameResultScreenViewModel>();
        builder.Register<CardPanelViewModel>();
        builder.Register<LevelUpScreenViewModel>();
        builder.Register<HudViewModel>();
        builder.Register<PauseViewModel>();
        builder.Register<DropChestRewardViewModel>();
        builder.Register<StageCompletionMapViewModel>();
        builder.Register<HeartViewModel>();
        // Registered beside the view model itself, so a user can ask either for the view model or
        // for a factory that makes them.
        builder.Register<IFactory<StageCompletionMapViewModel>, Factory<StageCompletionMapViewModel>>();
    }

    // The modules that the worlds' start-ups take from here, with the services they need.
    static void RegisterSystems(ContainerBuilder& builder) {
        builder.Register<GameUiModuleInjector>();
        builder.Register<ScenarioPortalModuleInjector>();
    }

    static void RegisterModuleInjectors(ContainerBuilder& builder) {
        // Gives the health module a prompt and a callback in place of the view model and the
        // analytics, so it needs to know neither. The callback holds the analytics by reference,
        // so that service must outlive the injector.
        builder.RegisterMadeBy<HealthModuleInjector>([](Container& services) {
            IAnalyticsService& analytics = services.Resolve<IAnalyticsService>();
            return std::make_shared<HealthModuleInjector>(
                &services.Resolve<RunEndPrompt>(), [&analytics] { analytics.SendEvent(RestartGameAnalyticsEvent()); });
        });
        // Neither the service nor the configuration is registered in this class, so both must be
        // resolvable by other means when the injector is made.
        builder.RegisterMadeBy<DeceaseModuleInjector>([](Container& services) {
            return std::make_shared<DeceaseModuleInjector>(services.Resolve<IDeceaseService>(),
                                                           services.Resolve<DeceaseConfiguration>());
        });
    }

    // The four start-ups are components of one object, and each lookup is dereferenced at once, so
    // that object must carry all four.
    void RegisterComponents(ContainerBuilder& builder) {
        builder.RegisterInstance(*_startups->GetComponent<CoreStartup>());
        builder.RegisterInstance(*_startups->GetComponent<ScenarioWorldStartup>());
        builder.RegisterInstance(*_startups->GetComponent<GameWorldStartup>());
        builder.RegisterInstance(*_startups->GetComponent<GuiWorldStartup>());
        builder.RegisterInstance(*_cameraController);
        builder.RegisterInstance(*_audioController);
    }

    // The context and the developer's data are values inside the scope, and the rest refer to
    // assets or scene objects.
    GameContext _gameContext;
    AssetRef<GamePrefabRegistry> _prefabRegistry;
    DevGameStartupData _devGameStartupData;
    Ref<GameObject> _startups;
    Ref<CameraController> _cameraController;
    Ref<InGameAudioController> _audioController;
};

} // namespace

// Besides the scope this adds the four start-ups it looks up by type and the debug menu, so that
// the scene can contain them. The scope's class is local to this translation unit, so its
// registration has to happen here.
void RegisterGameScopeTypes() {
    Types::Add<GameScope, CoreStartup, ScenarioWorldStartup, GameWorldStartup, GuiWorldStartup, GuiDebugMenu>();
}

} // namespace dravelund
