#pragma once

#include "engine/ecs/system.h"
#include "engine/routines/routine.h"
#include "scenario/scenario_events.h"

namespace dravelund {

class IGameStartupService;
class IMindService;

// Makes the hero at the origin, with all that the mind, the soul and the earlier stages of the run give.
class HandleSpawnHeroEventSystem : public System {
public:
    HandleSpawnHeroEventSystem(const IGameStartupService& startup, const IMindService& minds)
        : _startup(startup), _minds(minds) {}

    void Run() override;

private:
    void ApplyMind(Entity hero) const;
    Routine OfferFirstUpgrade();

    const IGameStartupService& _startup;
    const IMindService& _minds;
    Filter<SpawnHeroEvent> _requests{World()};
};

} // namespace dravelund
