/*
 * Runs one stage from its setup to the load of the next. Setup builds the scenario entity from the
 * run's progression, and the later systems read the run, map and stage from that entity. The start
 * event picks the waves, queues the stage events, asks for the hero and applies the gameplay
 * rules. From then on one system proposes time changes and the next applies them to the timer. A
 * request for the next stage saves the hero, advances the progression, shows the map and loads the
 * scene again.
 */
#include "scenario/scenario_module.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "core/utils/instantiator.h"
#include "core/utils/sampling.h"
#include "engine/base/time.h"
#include "gameplay/combat/run_components.h"
#include "gameplay/combat/run_events.h"
#include "kit/camera/camera_controller.h"
#include "kit/camera/camera_rotator.h"
#include "kit/post_processing/passive_effects.h"
#include "ledger/statistics/game_stats_collector.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "scenario/map_data.h"
#include "scenario/rules/scenario_rules.h"
#include "scenario/run_listener.h"
#include "scenario/run_scenario.h"
#include "scenario/run_start.h"
#include "scenario/scenario_components.h"
#include "scenario/scenario_events.h"
#include "scenario/spawn_hero_system.h"
#include "scenario/stage_data.h"
#include "scenario/stage_events/stage_event.h"
#include "scenario/waves/wave_components.h"
#include "scenario/waves/wave_parts.h"
#include "scenario/waves/waves_data.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/i_storage_service.h"

namespace dravelund {
namespace {

constexpr float SecondsBeforeClockStarts = 2;
// Given to the GUI and also waited out before the load, so the two stay in step.
constexpr float StageMapDuration = 2.5f;

// The run's RunScenario, MapData or StageData.
template <class T>
T& Present(const RunWorlds& worlds) {
    // Usable only after SetupScenarioEntitySystem has registered the scenario entity with its
    // references.
    return *worlds.Scenario().Get<RefComponent<T>>().Reference;
}

bool IsDescent(const RunWorlds& worlds) {
    return Present<RunScenario>(worlds).GameMode() == GameModeEnum::Descent;
}

// A system that applies the scenario's rules: they keep its context, and run their routines on it.
class RuleSystem : public System {
public:
    explicit RuleSystem(IRunStart& start) : _start(start) {}

protected:
    // Once the list is ready.
    const ScenarioRuleContext& Rules() {
        // Built on the first call and then kept, so each later call returns the same context.
        // Routines that rules start through it belong to this system. The last two entries are
        // looked up with TryInjected, so a rule should allow for their absence.
        if (!_rules)
            _rules.emplace(
                ScenarioRuleContext{.Worlds = Injected<RunWorlds>(),
                                    .Progression = Injected<GameProgressionTracker>(),
                                    .Camera = Injected<CameraController>(),
                                    .Routines = *this,
                                    .Start = _start,
                                    .Storage = Injected<IStorageService>(),
                                    .Instantiator = Injected<IInstantiator>(),
                                    .Aberration = TryInjected<ChromaticAberrationPostProcessingEffectController>(),
                                    .Rotator = TryInjected<CameraRotator>()});
        return *_rules;
    }

    IRunStart& _start;

private:
    std::optional<ScenarioRuleContext> _rules;
};

class SetupScenarioEntitySystem : public RuleSystem {
public:
    using RuleSystem::RuleSystem;

    // The order matters: the entity gets its components, then becomes the worlds' scenario, and
    // only then do the init rules run, since they may look it up there. The map comes from the
    // stage index and the variant counter that the previous stage left in the progression.
    void Init() override {
        RunWorlds& worlds = Injected<RunWorlds>();
        RunScenario& run = *_start.RunScenario();
        const GameProgressionData& progression = Injected<GameProgressionTracker>().GameProgression;
        MapData& map = run.GetMap(progression.GetStageIndex(), progression.GetMapVariantCounter());

        const Entity scenario = World().NewEntity();
        scenario.Set(RefComponent<RunScenario>{run});
        scenario.Set(RefComponent<MapData>{map});
        scenario.Set(RefComponent<StageData>{map.GetStage(progression.GetStageIndex())});
        scenario.Set(RefComponent<MapGround>{map}); // The same map, for the ground, which knows it by this base.
        // Get adds a component that is missing, so these two lines put a default timer and default
        // modifiers on the entity. The timer systems find the scenario by that timer.
        scenario.Get<ScenarioTimerComponent>();
        scenario.Get<ScenarioModifiersComponent>();
        worlds.SetScenario(scenario);

        run.Rules()->SetupInitRules(Rules());
        // Heat adds to the scenario entity's modifiers, so it needs the entity registered. The
        // mode is read from the entity, because an init rule may have pointed the start-up at
        // another run.
        if (IsDescent(worlds)) _start.ApplyHeat();
    }
};

class HandleStartScenarioEvent : public RuleSystem {
public:
    using RuleSystem::RuleSystem;

    void Init() override {
        _worlds = Injected<RunWorlds>();
        _tracker = Injected<GameProgressionTracker>();
        Rules();
    }

    // Does nothing until a start event exists. The waves are set up before the gameplay rules,
    // because a rule such as StageTransitionRule reads their duration.
    void Run() override {
        if (_starts.IsEmpty()) return;
        const RunScenario& run = Present<RunScenario>(*_worlds);
        const StageData& stage = Present<StageData>(*_worlds);
        const int stageIndex = _tracker->GameProgression.GetStageIndex();

        if (run.GameMode() == GameModeEnum::Tutorial) Globals<ForceHidePauseButtonEvent>::Publish(_worlds->GuiWorld());
        GameStatsCollector::InitStageStats(Present<MapData>(*_worlds).MapName(), stageIndex,
                                           Injected<TimeTracker>().TotalTime());
        // The whole run's statistics begin only at its first stage, while the stage's own begin
        // each time.
        if (stageIndex == 0) GameStatsCollector::InitGameStats(run.GameMode());

        SetUpWaves(*SampleOne(stage.Waves()));
        for (const auto event : stage.StageEvents())
            Schedule({event->StageEvent(), event->StartTime(), event->Probability()});

        Announce(run, stageIndex);
        // Delayed, so the hero is spawned in the next update, after the gameplay rules below have
        // been applied.
        Globals<SpawnHeroEvent>::PublishDelayed(World());
        run.Rules()->SetupGameplayRules(Rules());
    }

private:
    // Copies the chosen plan onto the scenario entity. Waves are appended to the component's list,
    // so this is meant to run once for an entity.
    void SetUpWaves(const WavesData& plan) {
        auto& waves = _worlds->Scenario().Get<WavesDataComponent>();
        // Assigns only the component's stat modifier base; the duration and the waves are filled
        // in below.
        static_cast<StatModifierNodes&>(waves) = plan;
        waves.Duration = plan.WavesDurationSeconds();
        for (const auto& wave : plan.Waves) {
            // Parts are reached through the plan's shared waves, so they are reset before this
            // stage uses them.
            for (const auto part : wave->WaveParts)
                part->Reset();
            waves.Waves.push_back(wave);
        }
        // The plan's own events join those of the stage in the same pending form, with their times
        // turned into whole seconds.
        for (const GameEvent& event : plan.GameEvents)
            Schedule({event.StageEvent, ToInt(event.Time), event.Probability});
    }

    // Each pending event gets an entity of its own, so several may share a start time.
    void Schedule(PendingStageEventComponent event) { World().NewEntity().Set(event); }

    // The stage number shown counts from one: index 0 is shown as 1. Heat is asked for only in a
    // descent, and a missing level is sent as 0.
    void Announce(const RunScenario& run, int stageIndex) const {
        const std::optional<int> heat = IsDescent(*_worlds) ? _start.HeatLevel() : std::nullopt;
        Globals<DisplayScenarioInformationEvent>::PublishDelayed(
            _worlds->GuiWorld(), {.StageNumber = stageIndex + 1,
                                  .TotalStages = run.StagesCount(),
                                  .MapName = Present<MapData>(*_worlds).MapName(),
                                  .DisplayHeatLevel = run.GameMode() == GameModeEnum::Descent,
                                  .IsTutorial = run.GameMode() == GameModeEnum::Tutorial,
                                  .HeatLevel = heat.value_or(0)});
    }

    Ref<RunWorlds> _worlds;
    Ref<GameProgressionTracker> _tracker;
    Filter<StartScenarioEvent> _starts{World()};
};

// Proposes the passing of time as an event instead of writing to the timer. It must run before
// HandleChangeScenarioTimeEventSystem for the change to count in the same update.
class TickScenarioTimeSystem : public System {
public:
    void Init() override { _clock = Injected<TimeTracker>(); }

    void Run() override {
        // A pause of the clock stops everything here, while the timer's own flag below stops just
        // that scenario's time.
        if (_clock->IsPaused() || _clock->TotalTime() < SecondsBeforeClockStarts) return;
        for (auto [scenario, timer] : _timers)
            if (!timer.IsPaused)
                Globals<ChangeScenarioTimeEvent>::RefPublish(scenario).ChangeInSeconds += Time::Delta();
    }

private:
    Ref<TimeTracker> _clock;
    Filter<ScenarioTimerComponent> _timers{World()};
};

// Only an update's first change counts, so one that somebody publishes takes the place of that update's tick.
class HandleChangeScenarioTimeEventSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        for (auto [scenario, timer] : _timers) {
            // A change that would take the time below zero leaves it at zero.
            timer.ScenarioTime = std::max(0.f, timer.ScenarioTime + FirstChange());
            // After a leap, the shown time catches up by a second a frame.
            const float lead = timer.ScenarioTime - timer.ScenarioTimeInSeconds;
            // The whole seconds move only when they are more than one away. From 10, with the time
            // leaping to 40.2, they climb one a frame and stop at 40. Going back from 40 to 12.5
            // they stop at 13. The portal routine reads these seconds, so after a leap it waits
            // for them to catch up.
            if (std::abs(lead) <= 1) continue;
            timer.ScenarioTimeInSeconds += lead > 0 ? 1 : -1;
            Globals<UpdateTimerEvent>::PublishDelayed(_worlds->GuiWorld(), {timer.ScenarioTimeInSeconds});
        }
    }

private:
    // Zero when nothing was published, so the loop above still runs and the shown seconds can go
    // on catching up.
    float FirstChange() const {
        return _changes.IsEmpty() ? 0 : _changes.EntityAt(0).Get<ChangeScenarioTimeEvent>().ChangeInSeconds;
    }

    Ref<RunWorlds> _worlds;
    Filter<ScenarioTimerComponent> _timers{World()};
    Filter<ChangeScenarioTimeEvent> _changes{World()};
};

class HandleLoadNextStageEventSystem : public System {
public:
    HandleLoadNextStageEventSystem(const ScenesRegistry& scenes, IRunListener& listener, IStageListener& stages)
        : _scenes(scenes), _listener(listener), _stages(stages) {}

    void Init() override {
        _worlds = Injected<RunWorlds>();
        _tracker = Injected<GameProgressionTracker>();
        _loader = Injected<SceneLoader>();
    }

    // The hero's state is saved first, for the next stage's spawn to load. With index 2 of five
    // stages, completed is 3, which is both the count of finished stages and the index of the next
    // one.
    void Run() override {
        if (_requests.IsEmpty()) return;
        GameProgressionData& progression = _tracker->GameProgression;
        progression.SaveState(_worlds->Hero());
        const int completed = progression.GetStageIndex() + 1;
        GameStatsCollector::GameStats().SetCompletedStagesCount(completed);
        GameStatsCollector::OnStageFinished(_worlds->Hero(), true, Injected<TimeTracker>().TotalTime(), _stages);

        const int total = Present<RunScenario>(*_worlds).StagesCount();
        // The last stage has no successor, so its portal must end the run instead of sending this
        // request.
        if (completed >= total) throw Error("Cannot load next stage {0}. Stages count: {1}", completed, total);
        progression.SetStageIndex(completed);
        // Moves GetMap on to the next variant for the stage to come.
        progression.SetMapVariantCounter(progression.GetMapVariantCounter() + 1);
        StartRoutine(ShowMapAndLoad(total, completed));
    }

private:
    // The progression is already advanced when this starts. The listener is told after the map has
    // had its time and before loading begins.
    Routine ShowMapAndLoad(int total, int completed) {
        Globals<ShowStageCompletionMapEvent>::Publish(_worlds->GuiWorld(), {total, completed, StageMapDuration});
        co_await WaitForSeconds(StageMapDuration);
        _listener.BetweenStages();
        Log::Info("Loading next stage");
        _loader->LoadSceneAsync(*_scenes.GameScene);
    }

    const ScenesRegistry& _scenes;
    IRunListener& _listener;
    IStageListener& _stages;
    Ref<RunWorlds> _worlds;
    Ref<GameProgressionTracker> _tracker;
    // It outlives the game scene, which it replaces with the next stage's.
    Ref<SceneLoader> _loader;
    Filter<LoadNextStageEvent> _requests{World()};
};

} // namespace

// Setup comes first, as the others need the scenario entity. The tick stands before the system
// that applies it.
void GameScenarioModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<SetupScenarioEntitySystem>(_start);
    systems.Add<HandleSpawnHeroEventSystem>(_start);
    systems.Add<HandleStartScenarioEvent>(_start);
    systems.Add<TickScenarioTimeSystem>();
    systems.Add<HandleChangeScenarioTimeEventSystem>();
    systems.Add<HandleLoadNextStageEventSystem>(_scenes, _listener, _stages);
}

// These events last one frame, so a request such as LoadNextStageEvent is not handled again in
// later updates.
void GameScenarioModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<SpawnHeroEvent>()
        .OneFrame<StartScenarioEvent>()
        .OneFrame<ChangeScenarioTimeEvent>()
        .OneFrame<LoadNextStageEvent>();
}

} // namespace dravelund
