#pragma once

#include "engine/content/asset.h"

namespace dravelund {

// Something that happens at a set time of a stage, beside its waves.
// TODO: the kinds of event, and the module that starts the pending ones.
class BaseStageEvent : public Asset {
public:
    void Describe(Fields& fields) override;

    virtual bool LimitDuration() const { return _limitDuration; }
    virtual int Duration() const { return _duration; }
    virtual bool CanStopEvent() const { return false; }

    virtual void StartEvent() {}
    virtual void UpdateEvent() {}
    virtual void StopEvent() {}

private:
    bool _limitDuration = false;
    int _duration = 0; // Seconds.
};

// An event's place in a stage.
class StageEventContainer : public Asset {
public:
    void Describe(Fields& fields) override;

    AssetRef<BaseStageEvent> StageEvent;
    int StartTime = 0; // Seconds on the scenario's clock.
    float Probability = 1;
};

// On an entity of its own in the scenario world, until its time comes.
struct PendingStageEventComponent {
    AssetRef<BaseStageEvent> StageEvent;
    int StartTime = 0;
    float Probability = 1;
};

} // namespace dravelund
