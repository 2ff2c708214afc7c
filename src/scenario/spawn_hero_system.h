#pragma once

#include "engine/ecs/system.h"
#include "engine/routines/routine.h"
#include "scenario/scenario_events.h"

namespace dravelund {

class GameProgressionTracker;
class IRunStart;
class RunWorlds;

// Makes the hero at the origin, with all that the mind, the soul and the earlier stages of the run give.
class HandleSpawnHeroEventSystem : public System {
public:
    explicit HandleSpawnHeroEventSystem(const IRunStart& start) : _start(start) {}

    void Init() override;
    void Run() override;

private:
    Routine OfferFirstUpgrade();

    const IRunStart& _start;
    Ref<RunWorlds> _worlds;
    Ref<GameProgressionTracker> _tracker;
    Filter<SpawnHeroEvent> _requests{World()};
};

} // namespace dravelund
