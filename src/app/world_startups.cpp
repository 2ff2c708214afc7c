/*
 * Builds the list of systems for each of the run's worlds and runs it frame by frame. The shared
 * path is WorldStartup::Initialize: it offers the common objects, lets the derived class add its
 * modules and then their events, initialises the list and starts the update routine, whose first
 * pass happens at once. Derived classes therefore gather their own pointers before they call it,
 * since AddModules and AddEvents dereference them. Dispose stops the routine, then drops the list
 * and the world.
 */
#include "app/world_startups.h"

#include "app/debug/cheat_system.h"
#include "app/debug/debug_module.h"
#include "commerce/monetisation/analytics/events/run_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "core/ecs/clock/time_module.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_module.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/heat_maps/heat_map_module.h"
#include "core/ecs/physics/physics_module.h"
#include "core/ecs/transforms/transformation_module.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/events/globals_invoker.h"
#include "core/events/gui_events.h"
#include "core/utils/instantiator.h"
#include "engine/base/error.h"
#include "engine/container/container.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "gameplay/abilities/abilities_module.h"
#include "gameplay/actors/ai/ai_module.h"
#include "gameplay/actors/character_counter.h"
#include "gameplay/combat/damage/damage_module.h"
#include "gameplay/combat/diseases/decease_module.h"
#include "gameplay/combat/drops/drop_module.h"
#include "gameplay/combat/effects/effects_module.h"
#include "gameplay/combat/experience/experience_module.h"
#include "gameplay/combat/health/health_module.h"
#include "gameplay/combat/inventory/inventory_module.h"
#include "gameplay/combat/player/player_module.h"
#include "gameplay/combat/projectiles/projectile_module.h"
#include "gameplay/combat/sound/sound_module.h"
#include "gameplay/combat/stats/stats_module.h"
#include "gameplay/combat/triggers/rect_trigger_systems.h"
#include "gameplay/combat/world/game_world_module.h"
#include "gameplay/combat/world/ground_sources.h"
#include "gameplay/feedback/camera_module.h"
#include "gameplay/feedback/mark_render_quad_transform_dirty_system.h"
#include "gameplay/feedback/player_dash_vfx_controller.h"
#include "gameplay/feedback/text_particle_module.h"
#include "gameplay/feedback/vfx_module.h"
#include "gameplay/feedback/vibration_module.h"
#include "gameplay/feedback/view_module.h"
#include "kit/animation/animation_module.h"
#include "kit/audio/audio_manager.h"
#include "kit/audio/in_game_audio_controller.h"
#include "kit/camera/camera_controller.h"
#include "kit/camera/camera_rotator.h"
#include "kit/haptics/vibration.h"
#include "kit/lifetime/lifetime_module.h"
#include "kit/post_processing/passive_effects.h"
#include "kit/post_processing/post_processing_controller.h"
#include "kit/post_processing/post_processing_module.h"
#include "kit/post_processing/screen_effects.h"
#include "kit/quads/quad_renderer.h"
#include "kit/quads/render_quads_module.h"
#include "kit/vfx/interface_effects.h"
#include "kit/vfx_data.h"
#include "ledger/achievements/achievement_module.h"
#include "ledger/achievements/achievements_so.h"
#include "ledger/offers/hero_progress_module.h"
#include "ledger/quests/quest_module.h"
#include "ledger/statistics/stage_listener.h"
#include "ledger/statistics/statistics_module.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "meta/descent/descent_game_mode_service.h"
#include "meta/diseases/decease_service.h"
#include "meta/hero/books_service.h"
#include "meta/infinity/infinity_game_service.h"
#include "meta/results/game_result_module.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/portal/portal_modules.h"
#include "scenario/rules/scenario_modifiers_module.h"
#include "scenario/run_listener.h"
#include "scenario/run_start.h"
#include "scenario/scenario_events.h"
#include "scenario/scenario_module.h"
#include "scenario/stage_events/stage_events_module.h"
#include "scenario/waves/waves_module.h"
#include "scenario/world_data.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/preferences_provider.h"
#include "ui/run/game_ui_module.h"
#include "ui/run/hud/hud_panels.h"
#include "ui/run/results/game_result_screen.h"
#include "ui/run/shutter_cover.h"

namespace dravelund {
namespace {

// Lives at file scope because OfferRun passes it on by reference, and the lists built with it go
// on running long after that call has returned.
const ShutterCover RunShutter;

// The report is a courtesy to the developers: whatever goes wrong on its way, the scene ends without it.
std::optional<PerformanceAnalyticsEvent> PerformanceReport(IStorageService& storage, const FpsTracker& tracker) {
    // An exception while the preferences are read or the samples are turned into an event becomes
    // nullopt, which CoreStartup::Dispose takes as having nothing to send.
    try {
        const PreferencesProvider& on = storage.Preferences();
        const PerformanceAnalyticsEvent::Options options{on.PostProcessing.Value(), on.ShowCorpses.Value(),
                                                         on.ShowDamageNumbers.Value()};
        return PerformanceAnalyticsEvent::FromSamples(tracker.FpsValues(), options);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

// Only the worlds, the clock and the shutter are certain. The singletons are offered just when
// they exist, so a scene or a test without, say, an AudioManager still gets its list, but a system
// cannot count on finding one there.
void OfferRun(SystemList& systems, RunWorlds& worlds, TimeTracker& clock) {
    systems.Inject(worlds).Inject(clock);
    if (CameraController::Exists()) systems.Inject(CameraController::GetInstance());
    if (GameProgressionTracker::Exists()) {
        GameProgressionTracker& tracker = GameProgressionTracker::GetInstance();
        // One object under two types: a system may ask for the tracker itself or only for a const
        // view of the stage's progress.
        systems.Inject(tracker).Inject<const IStageProgress>(tracker);
    }
    if (PlayerDashVfxController::Exists()) systems.Inject(PlayerDashVfxController::GetInstance());
    if (PostProcessingController::Exists()) systems.Inject(PostProcessingController::GetInstance());
    // The template argument sets the type it is offered as: systems ask for a const FieldCover and
    // need not know of ShutterCover.
    systems.Inject<const FieldCover>(RunShutter);
    if (ChromaticAberrationPostProcessingEffectController::Exists())
        systems.Inject(ChromaticAberrationPostProcessingEffectController::GetInstance());
    if (AudioManager::Exists()) systems.Inject(AudioManager::GetInstance());
    if (InGameAudioController::Exists()) systems.Inject(InGameAudioController::GetInstance());
    // Here the manager goes in as IFieldOverlays alone; GuiWorldStartup adds it under its own type
    // for its own world.
    if (GameplayGuiManager::Exists()) systems.Inject<IFieldOverlays>(GameplayGuiManager::GetInstance());
    if (SceneLoader::Exists()) systems.Inject(SceneLoader::GetInstance());
    if (CharacterCounter::Exists()) systems.Inject(CharacterCounter::GetInstance());
}

void WorldStartup::Inject(Container& container) {
    _services = container;
}

void WorldStartup::Initialize() {
    // CreateWorld has to come first. CoreStartup calls it itself, while the other start-ups rely
    // on it having been called for them.
    if (!_world) throw Error("A world's start-up runs only once its world is made");
    EcsWorld& world = *_world;
    SystemList& systems = _systems.emplace(world);
    // The run's clock has to exist by now, as its pointer is dereferenced on the spot.
    OfferRun(systems, WorldProvider::GetInstance().Worlds(), *TimeTracker::Instance());
    // Goes in ahead of the modules, so it comes before their systems in each update.
    systems.Add<GlobalsInvoker>();
    AddModules(systems);
    AddEvents(systems);
    systems.Init();
    // The last chance to put something into the world for the first update to find: the list is
    // initialised but has not run yet.
    BeforeFirstUpdate(world);
    StartRoutine(UpdateEveryFrame());
}

// The order matters. The update routine goes first because it dereferences _systems, and the list
// goes before the world it was built on. Resetting an empty optional does nothing, so a second
// call passes without effect.
void WorldStartup::Dispose() {
    StopAllRoutines();
    _systems.reset();
    _world.reset();
}

// The loop runs the list first and waits afterwards, so Initialize gets its first update before it
// returns, unless the clock is paused. A pause skips Run but keeps the routine alive: through ten
// paused frames the loop turns ten times without an update, then picks up by itself on the next
// frame.
Routine WorldStartup::UpdateEveryFrame() {
    for (;; co_await NextFrame())
        if (RunsWhilePaused() || !TimeTracker::Instance()->IsPaused()) _systems->Run();
}

// Replaces WorldStartup::Inject without calling it, so Services() has no container to give in this
// class. The two services it needs are taken here instead.
void CoreStartup::Inject(Container& container) {
    container.Inject(_analyticsService, _storageService);
}

void CoreStartup::Initialize() {
    CreateWorld();
    WorldStartup::Initialize();
    // A routine apart from the list's own, so frames are counted through a pause as well.
    StartRoutine(TrackFrameRate());
}

void CoreStartup::Dispose() {
    // This ends the frame-rate routine too, so no more samples arrive while the report reads them.
    WorldStartup::Dispose();
    // The first call finds false and goes on to report; a later one finds true and leaves. The
    // flag is set before the report is built, so a report that comes to nothing is not tried
    // again.
    if (std::exchange(_didSendAnalytics, true)) return;
    if (const auto report = PerformanceReport(*_storageService, _fpsTracker)) _analyticsService->SendEvent(*report);
}

void CoreStartup::AddModules(SystemList& systems) {
    AddModule(systems, TimeModuleInjector());
}
void CoreStartup::AddEvents(SystemList& systems) {
    AddModuleEvents(systems, TimeModuleInjector());
}

Routine CoreStartup::TrackFrameRate() {
    for (;; co_await NextFrame())
        _fpsTracker.Tick();
}

void ScenarioWorldStartup::Describe(Fields& fields) {
    // Required because AddModules, AddEvents and GameResult dereference it without a test.
    fields("worldData", _worldData).Required();
}

// The pointers are filled in before the base call, because that call runs AddModules and
// AddEvents, and through them GameScenario and GameResult, which dereference them. A new pointer
// for the modules belongs above it too.
void ScenarioWorldStartup::Initialize() {
    _achievements = &Services().Resolve<AchievementsSo>();
    _gameStartupService = &Services().Resolve<IGameStartupService>();
    _gameEndViewModel = &Services().Resolve<RunEndPrompt>();
    _gameResultScreenViewModel = &Services().Resolve<GameResultScreenViewModel>();
    _descentGameModeService = &Services().Resolve<DescentGameModeService>();
    _infinityGameService = &Services().Resolve<IInfinityGameService>();
    _scenesRegistry = &Services().Resolve<ScenesRegistry>();
    WorldStartup::Initialize();
}

void ScenarioWorldStartup::AddModules(SystemList& systems) {
    systems.Inject(*_worldData).Inject(*_achievements).Inject(Services().Resolve<IStorageService>());
    // What the scenario's rules and stage events ask for.
    systems.Inject(Services().Resolve<IRunStart>()).Inject(Services().Resolve<IRunListener>());
    systems.Inject(Services().Resolve<IInstantiator>());
    if (BlackWhiteVfxController::Exists()) systems.Inject(BlackWhiteVfxController::GetInstance());
    if (CameraRotator::Exists()) systems.Inject(CameraRotator::GetInstance());
    if (ChromaticAberrationPostProcessingEffectController::Exists())
        systems.Inject(ChromaticAberrationPostProcessingEffectController::GetInstance());
    // The order decides who acts first in an update: the scenario leads, and results and
    // achievements come last, after waves, portals, quests and stage events have had their turn.
    AddModule(systems, GameScenario());
    AddModule(systems, EnemyWavesModuleInjector(*_worldData));
    AddModule(systems, Services().Resolve<ScenarioPortalModuleInjector>());
    AddModule(systems, HeroProgressModuleInjector(Services().Resolve<IRunStart>()));
    AddModule(systems, QuestModuleInjector(Services().Resolve<IInstantiator>()));
    AddModule(systems, StageEventsModuleInjector());
    AddModule(systems, GameResult());
    AddModule(systems, AchievementInjector(Services().Resolve<IRunStart>()));
}

// Names the same injectors as AddModules, with the same arguments and in the same order. The two
// lists are kept by hand, so a module added to one needs its line in the other.
void ScenarioWorldStartup::AddEvents(SystemList& systems) {
    AddModuleEvents(systems, GameScenario());
    AddModuleEvents(systems, EnemyWavesModuleInjector(*_worldData));
    AddModuleEvents(systems, Services().Resolve<ScenarioPortalModuleInjector>());
    AddModuleEvents(systems, HeroProgressModuleInjector(Services().Resolve<IRunStart>()));
    AddModuleEvents(systems, QuestModuleInjector(Services().Resolve<IInstantiator>()));
    AddModuleEvents(systems, StageEventsModuleInjector());
    AddModuleEvents(systems, GameResult());
    AddModuleEvents(systems, AchievementInjector(Services().Resolve<IRunStart>()));
}

// Shared by AddModules and AddEvents, so both build the injector from the same arguments. It can
// be called only after Initialize has set _scenesRegistry.
GameScenarioModuleInjector ScenarioWorldStartup::GameScenario() const {
    return {Services().Resolve<IRunStart>(), *_scenesRegistry, Services().Resolve<IRunListener>(),
            Services().Resolve<IStageListener>()};
}

// Like GameScenario, made anew for each of its two callers. It dereferences five pointers set in
// Initialize and the required world data, and resolves the rest from the services at each call.
GameResultInjector ScenarioWorldStartup::GameResult() const {
    return {*_worldData,
            *_gameEndViewModel,
            *_gameResultScreenViewModel,
            *_descentGameModeService,
            *_gameStartupService,
            Services().Resolve<IAnalyticsService>(),
            *_infinityGameService,
            Services().Resolve<IBooksService>(),
            Services().Resolve<IStageListener>()};
}

// Published between the list's Init and its first run, so the event is already waiting when the
// first update starts.
void ScenarioWorldStartup::BeforeFirstUpdate(EcsWorld& world) {
    Globals<StartScenarioEvent>::Publish(world);
}

void GameWorldStartup::Describe(Fields& fields) {
    fields("worldData", _worldData).Required();
    fields("vfxData", _vfxData).Required();
    fields("vibrationConfig", _vibrationConfig).Required();
    // Not required: a scene that leaves it out keeps the default, false, and gets no debug module.
    fields("debugDrawing", _debugDrawing);
}

void GameWorldStartup::Initialize() {
    _mainCamera = Camera::Main();
    _inGameAudioController = &Services().Resolve<InGameAudioController>();
    _gameStartupService = &Services().Resolve<IGameStartupService>();
    _healthModuleInjector = &Services().Resolve<HealthModuleInjector>();
    _deceaseModuleInjector = &Services().Resolve<DeceaseModuleInjector>();
    // The factory and the quad renderer are set up before the base call, because the first update
    // happens inside it. The game world must already be registered with the provider.
    EntityFactory::Initialize(WorldProvider::GameWorld());
    QuadRenderer::SetupRenderer(*_vfxData);
    WorldStartup::Initialize();
}

void GameWorldStartup::AddModules(SystemList& systems) {
    systems.Inject(*_worldData)
        .Inject(*_vfxData)
        .Inject(*_vibrationConfig)
        .Inject(Services().Resolve<IStorageService>());
    // Camera::Main() may have found none, in which case no camera is offered.
    if (_mainCamera) systems.Inject(*_mainCamera);
    // Placed before the transformation module, and so well ahead of the render quads.
    systems.Add<MarkRenderQuadTransformDirtySystem>();
    AddModule(systems, TransformationModuleInjector());
    AddModule(systems, PhysicsModuleInjector());
    AddModule(systems, HeatMapModuleInjector());
    AddModule(systems, GameWorldModuleInjector(*_gameStartupService));
    AddModule(systems, HeroExperienceModuleInjector());
    // Tracking goes first, so the handler after it works with what was tracked in the same update.
    systems.Add<TrackRectTriggersSystem>().Add<HandleHeroInsideRectTriggerSystem>();
    AddModule(systems, InventoryModuleInjector());
    AddModule(systems, PlayerModuleInjector());
    AddModule(systems, AiModuleInjector());
    AddModule(systems, AbilitiesModuleInjector());
    AddModule(systems, ProjectileModuleInjector());
    // Named because EffectsModuleInjector takes its address. It lives only until AddModules
    // returns, so nothing may keep that pointer for later updates.
    const ScenarioModifiersInjector scenarioModifiers;
    AddModule(systems, EffectsModuleInjector(&scenarioModifiers));
    AddModule(systems, DamageModuleInjector());
    AddModule(systems, GameplayPortalModuleInjector(*_worldData));
    AddModule(systems, StatsModuleInjector());
    AddModule(systems, *_healthModuleInjector);
    AddModule(systems, DropModuleInjector());
    AddModule(systems, *_deceaseModuleInjector);
    AddModule(systems, GameStatisticsModuleInjector());
    AddModule(systems, SoundModuleInjector(*_inGameAudioController));
    AddModule(systems, RenderQuadsModule());
    AddModule(systems, AnimationModuleInjector());
    AddModule(systems, CameraModuleInjector(*_vfxData));
    AddModule(systems, VfxModuleInjector());
    AddModule(systems, VibrationModuleInjector());
    AddModule(systems, TextParticleModuleInjector(*_vfxData));
    AddModule(systems, ViewModuleInjector());
    // Taken without the Exists() test that OfferRun makes, so this world counts on the scene
    // having the controller. AddEvents does the same.
    AddModule(systems, PostProcessingModuleInjector(PostProcessingController::GetInstance().Vertigo()));
    // Lifetime and then destruction follow the gameplay and view modules, so those have had their
    // turn in an update before entities are ended.
    AddModule(systems, EntityLifetimeModuleInjector());
    AddModule(systems, EntityDestructionModule());
    if (_debugDrawing) AddModule(systems, DebugModuleInjector(*_worldData));
    // Added whether or not debug drawing is on, and last in the list.
    systems.Add<CheatSystem>(_worldData->CheatData);
}

// The order here is its own and not that of AddModules: destruction, near the end there, leads
// here. Most injectors are temporaries, made afresh for this call, so they hold nothing over from
// AddModules; the health and decease injectors are the scope's objects, the same ones in both
// calls.
void GameWorldStartup::AddEvents(SystemList& systems) {
    AddModuleEvents(systems, EntityDestructionModule());
    AddModuleEvents(systems, HeatMapModuleInjector());
    AddModuleEvents(systems, PhysicsModuleInjector());
    AddModuleEvents(systems, TransformationModuleInjector());
    AddModuleEvents(systems, GameWorldModuleInjector(*_gameStartupService));
    AddModuleEvents(systems, AbilitiesModuleInjector());
    AddModuleEvents(systems, AiModuleInjector());
    AddModuleEvents(systems, DamageModuleInjector());
    AddModuleEvents(systems, DropModuleInjector());
    AddModuleEvents(systems, EffectsModuleInjector());
    AddModuleEvents(systems, EntityLifetimeModuleInjector());
    AddModuleEvents(systems, *_healthModuleInjector);
    AddModuleEvents(systems, HeroExperienceModuleInjector());
    AddModuleEvents(systems, InventoryModuleInjector());
    AddModuleEvents(systems, PlayerModuleInjector());
    AddModuleEvents(systems, ProjectileModuleInjector());
    AddModuleEvents(systems, GameplayPortalModuleInjector(*_worldData));
    AddModuleEvents(systems, StatsModuleInjector());
    AddModuleEvents(systems, GameStatisticsModuleInjector());
    AddModuleEvents(systems, SoundModuleInjector(*_inGameAudioController));
    AddModuleEvents(systems, AnimationModuleInjector());
    AddModuleEvents(systems, CameraModuleInjector(*_vfxData));
    AddModuleEvents(systems, VfxModuleInjector());
    AddModuleEvents(systems, ViewModuleInjector());
    AddModuleEvents(systems, PostProcessingModuleInjector(PostProcessingController::GetInstance().Vertigo()));
    AddModuleEvents(systems, VibrationModuleInjector());
    AddModuleEvents(systems, TextParticleModuleInjector());
    AddModuleEvents(systems, *_deceaseModuleInjector);
}

void GuiWorldStartup::Initialize() {
    // Both pointers are needed by AddModules, which the base call runs.
    _gameplayGuiManager = &GameplayGuiManager::GetInstance();
    _gameUiModuleInjector = &Services().Resolve<GameUiModuleInjector>();
    WorldStartup::Initialize();
    // Comes after the base call, which has already run the list once, so the first update does not
    // see this event.
    Globals<StartGuiEvent>::Publish(WorldProvider::GuiWorld());
}

void GuiWorldStartup::AddModules(SystemList& systems) {
    systems.Inject(*_gameplayGuiManager);
    AddModule(systems, *_gameUiModuleInjector);
}

void GuiWorldStartup::AddEvents(SystemList& systems) {
    AddModuleEvents(systems, *_gameUiModuleInjector);
}

} // namespace dravelund
