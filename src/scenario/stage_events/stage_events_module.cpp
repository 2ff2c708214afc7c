/*
 * Carries a stage event through its life as a chain of systems over entities. A pending entity
 * whose time has passed becomes a start request, which puts a clone of the asset on a new entity
 * and starts it. Running events are then updated and tracked, and one that is done gets a stop
 * event on its entity, which the last system answers by destroying the entity and calling the stop
 * hook.
 */
#include "scenario/stage_events/stage_events_module.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/utils/instantiator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "gameplay/combat/run_components.h"
#include "kit/camera/camera_controller.h"
#include "kit/post_processing/screen_effects.h"
#include "kit/vfx/interface_effects.h"
#include "scenario/run_listener.h"
#include "scenario/run_start.h"
#include "scenario/stage_events/stage_event.h"
#include "shell/storage/i_storage_service.h"

namespace dravelund {
namespace {

// Gives each pending event a single roll once its time has passed. Without a scenario timer
// nothing is rolled and the events stay pending.
class HandlePendingStageEventsSystem : public System {
public:
    void Run() override {
        if (_timers.IsEmpty() || _pending.IsEmpty()) return;
        const auto [holder, timer] = _timers.First();
        const int now = timer.ScenarioTimeInSeconds;
        for (Entity entity : _pending.Entities()) {
            const PendingStageEventComponent& pending = entity.Get<PendingStageEventComponent>();
            // The start second itself does not count: on this clock of whole seconds, an event set
            // for 60 is rolled at 61.
            if (now <= pending.StartTime) continue;
            if (Random::Value() < pending.Probability)
                Globals<StartStageEventEvent>::Publish(World(), {pending.StageEvent});
            // Removed after a lost roll too, or the event would be rolled again on later runs
            // until it won.
            entity.Del<PendingStageEventComponent>();
        }
    }

private:
    Filter<ScenarioTimerComponent> _timers{World()};
    Filter<PendingStageEventComponent> _pending{World()};
};

class HandleStartStageEventEventSystem : public System {
public:
    void Init() override {
        // Null in a scene without the interface, so both overlay fields below are guarded.
        const IFieldOverlays* overlays = TryInjected<IFieldOverlays>();
        // Built once and kept in the system, because the started events hold a pointer to it.
        _run.emplace(StageEventRun{.Worlds = Injected<RunWorlds>(),
                                   .Clock = Injected<TimeTracker>(),
                                   .Camera = Injected<CameraController>(),
                                   .Routines = *this,
                                   .Start = Injected<IRunStart>(),
                                   .Listener = Injected<IRunListener>(),
                                   .Storage = Injected<IStorageService>(),
                                   .Instantiator = Injected<IInstantiator>(),
                                   .Dimmer = TryInjected<BlackWhiteVfxController>(),
                                   .RootCanvas = overlays ? &overlays->RootCanvasNode() : nullptr,
                                   .BlackVignette = overlays ? &overlays->BlackVignette() : nullptr});
    }

    void Run() override {
        for (auto [entity, start] : _starts) {
            if (!start.StageEvent) {
                Log::Error("A stage event to start is missing");
                continue;
            }
            // A failure in the clone, the draw or the start hook is logged, and the loop goes on
            // to the other requests.
            try {
                const Entity running = World().NewEntity();
                running.Set(StageEventComponent::StartOf(*start.StageEvent));
                // Starts the copy that the component holds, not the asset, so that what the hook
                // sets stays with this start and KeepAlive has an owner to lock.
                running.Get<StageEventComponent>().StageEvent->Start(*_run);
                Log::Info("Stage event {0} started", start.StageEvent->Address());
            } catch (const std::exception& failure) {
                Log::Error("Stage event {0} did not start: {1}", start.StageEvent->Address(), failure.what());
            }
        }
    }

private:
    // Every event started here keeps it, and runs its routines on this system.
    std::optional<StageEventRun> _run;
    Filter<StartStageEventEvent> _starts{World()};
};

class UpdateStageEventsSystem : public System {
public:
    void Run() override {
        for (Entity entity : _running.Entities())
            if (entity.Has<StageEventComponent>()) entity.Get<StageEventComponent>().StageEvent->UpdateEvent();
    }

private:
    Filter<StageEventComponent> _running{World()};
};

class TrackActiveStageEventsSystem : public System {
public:
    void Run() override {
        for (Entity entity : _running.Entities()) {
            StageEventComponent& event = entity.Get<StageEventComponent>();
            // An event's own wish to stop comes before its time limit. One that neither asks nor
            // has a limit runs on.
            if (event.StageEvent->CanStopEvent()) {
                entity.Get<StopStageEventEvent>();
            } else if (event.LimitDuration) {
                event.Duration -= Time::Delta();
                // At 0.02 s a frame, a limit of 1 s lasts about 50 frames. A limit of 0 still
                // leaves the event its start and one update, since this system comes after both.
                if (event.Duration <= 0) entity.Get<StopStageEventEvent>();
            }
        }
    }

private:
    Filter<StageEventComponent> _running{World()};
};

class HandleStopStageEventEventSystem : public System {
public:
    void Run() override {
        for (Entity entity : _stops.Entities()) {
            // The event's own routines may run on: they keep the copy alive.
            const std::shared_ptr<BaseStageEvent> event = entity.Get<StageEventComponent>().StageEvent;
            // The entity goes first, so the event is no longer among the running ones when its
            // stop hook runs. The local pointer keeps the copy alive for the hook and the log.
            entity.Destroy();
            event->StopEvent();
            Log::Info("Stage event {0} stopped", event->Address());
        }
    }

private:
    Filter<StopStageEventEvent, StageEventComponent> _stops{World()};
};

} // namespace

void StageEventsModuleInjector::InjectSystems(SystemList& systems) const {
    // The order matters: each system works on what the ones before it have left.
    systems.Add<HandlePendingStageEventsSystem>();
    systems.Add<HandleStartStageEventEventSystem>();
    systems.Add<UpdateStageEventsSystem>();
    systems.Add<TrackActiveStageEventsSystem>();
    systems.Add<HandleStopStageEventEventSystem>();
}

void StageEventsModuleInjector::InjectEvents(SystemList& systems) const {
    // The start system does not remove the requests it has handled; if they lasted longer than a
    // frame, their events would start again.
    systems.OneFrame<StartStageEventEvent>().OneFrame<StopStageEventEvent>();
}

} // namespace dravelund
