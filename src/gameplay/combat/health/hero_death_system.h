#pragma once

#include "engine/ecs/system.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/rule_components.h"

namespace dravelund {

class RunEndPrompt;

// Pauses the run when the hero dies, until the player has chosen to revive, give up or try again.
class HandleHeroDeathSystem : public System {
public:
    explicit HandleHeroDeathSystem(RunEndPrompt& gameEnd) : _gameEnd(gameEnd) {}

    void Init() override;
    void Run() override;

private:
    // Only the first answer to a death counts.
    void Answer(void (*consequence)());

    RunEndPrompt& _gameEnd;
    bool _awaitsAnswer = false;
    Filter<DeathEvent, PlayerTag> _dying{World()};
    Filter<DeathToCreditsComponent> _credits{World()};
};

} // namespace dravelund
