#pragma once

#include "engine/base/owner.h"
#include "engine/base/ref.h"
#include "engine/content/asset.h"
#include "scenario/scenario_components.h"

#include <functional>
#include <memory>
#include <vector>

namespace dravelund {

namespace engine {
class Transform;
}
class BlackWhiteVfxController;
class CameraController;
class IInstantiator;
class IRunListener;
class IRunStart;
class IStorageService;
class RunWorlds;
class TimeTracker;
class VignetteController;

// What a started event works with, from the stage events' systems. Its routines run on `Routines`, so that they end
// with the stage's worlds.
struct StageEventRun {
    const RunWorlds& Worlds;
    const TimeTracker& Clock;
    const CameraController& Camera;
    Owner& Routines;
    IRunStart& Start;
    IRunListener& Listener;
    IStorageService& Storage;
    // Makes the copies of templates whose components come from the run's services.
    const IInstantiator& Instantiator;
    // Null in a scene without the effect.
    Ref<BlackWhiteVfxController> Dimmer;
    // The node of the run interface's root canvas, which what an event lays over the field goes under, and the
    // interface's veil over the field's edges. Both null in a scene without the interface.
    Ref<Transform> RootCanvas;
    Ref<VignetteController> BlackVignette;
};

// Something that happens at a set time of a stage, beside its waves. Every start works on its own copy of the asset,
// so the fields that the hooks set belong to that start alone; what a copy refers to stays shared.
class BaseStageEvent : public Asset, public std::enable_shared_from_this<BaseStageEvent> {
public:
    // For an event that nothing else ends: without a limit it would hold the stage for good.
    static constexpr const char* MustEndByTime = "ends only by its time: give it limitDuration and a duration";

    void Describe(Fields& fields) override;

    virtual bool LimitDuration() const { return _limitDuration; }
    virtual int Duration() const { return _duration; }
    virtual bool CanStopEvent() const { return false; }

    // Gives the event what it works with, which outlasts it, and starts it.
    void Start(const StageEventRun& run) {
        _run = &run;
        StartEvent();
    }

protected:
    virtual void StartEvent() {}

public:
    virtual void UpdateEvent() {}
    virtual void StopEvent() {}

protected:
    // Throws before the start.
    const StageEventRun& Run() const;

    // For a routine that goes on after the stop: it keeps the copy. Empty for the shared asset, which outlives the run.
    std::shared_ptr<BaseStageEvent> KeepAlive() { return weak_from_this().lock(); }

private:
    const StageEventRun* _run = nullptr;
    bool _limitDuration = false;
    int _duration = 0; // Seconds.
};

// An event's place in a stage.
class StageEventContainer : public Asset {
public:
    void Describe(Fields& fields) override;

    const AssetRef<BaseStageEvent>& StageEvent() const { return _stageEvent; }
    // Seconds on the scenario's clock.
    int StartTime() const { return _startTimeInSec; }
    float Probability() const { return _probability; }

private:
    AssetRef<BaseStageEvent> _stageEvent;
    int _startTimeInSec = 0;
    float _probability = 1;
};

// One of its events, drawn at the start. The drawn one is the shared asset, and this wrapper never asks to stop.
class RandomStageEvent : public BaseStageEvent {
public:
    void Describe(Fields& fields) override;

    // Throws on an empty list.
    void SelectRandomEvent();

    bool LimitDuration() const override { return _activeEvent->LimitDuration(); }
    int Duration() const override { return _activeEvent->Duration(); }
    void UpdateEvent() override { _activeEvent->UpdateEvent(); }
    void StopEvent() override { _activeEvent->StopEvent(); }

protected:
    void StartEvent() override { _activeEvent->Start(Run()); }

private:
    std::vector<AssetRef<BaseStageEvent>> _events;
    AssetRef<BaseStageEvent> _activeEvent;
};

// Logs its start, its stop and, once every sixty frames, that it runs: a stage can list it to see its timing.
class TestStageEvent : public BaseStageEvent {
public:
    void UpdateEvent() override;
    void StopEvent() override;

protected:
    void StartEvent() override;
};

// On an entity of its own in the scenario world, until its time comes.
struct PendingStageEventComponent {
    AssetRef<BaseStageEvent> StageEvent;
    int StartTime = 0;
    float Probability = 1;
};

// On an entity of its own in the scenario world while the event runs.
struct StageEventComponent {
    // A copy, with a random event's inner event already drawn.
    static StageEventComponent StartOf(const BaseStageEvent& asset);

    std::shared_ptr<BaseStageEvent> StageEvent;
    bool LimitDuration = false;
    float Duration = 0; // Seconds left, counted only when limited.
};

// One-frame events of the scenario world.
struct StartStageEventEvent {
    AssetRef<BaseStageEvent> StageEvent;
};
// On a running event's entity.
struct StopStageEventEvent {};

struct HordeEntityTag {};
struct UnderEffectOfBloodMoonTag {};

namespace StageEventUtils {

// The flag is one for all who pause: the first resume lets the waves go on.
void PauseEnemyWavesSpawn(const RunWorlds& worlds);
void ResumeEnemyWavesSpawn(const RunWorlds& worlds);
void StopAndDestroyAllQuests(const RunWorlds& worlds);

} // namespace StageEventUtils

} // namespace dravelund
