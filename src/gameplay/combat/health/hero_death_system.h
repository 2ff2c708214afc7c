#pragma once

#include "engine/ecs/system.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/rule_components.h"

#include <functional>

namespace dravelund {

class RunEndPrompt;
class RunWorlds;
class TimeTracker;

// Pauses the run when the hero dies, until the player has chosen to revive, give up or try again.
class HandleHeroDeathSystem : public System {
public:
    // `reportRestart` is told at once when the player tries again.
    HandleHeroDeathSystem(RunEndPrompt& gameEnd, std::function<void()> reportRestart)
        : _gameEnd(gameEnd), _reportRestart(std::move(reportRestart)) {}

    void Init() override;
    void Run() override;

private:
    // Only the first answer to a death counts.
    void Answer(void (*consequence)(const RunWorlds&));

    RunEndPrompt& _gameEnd;
    std::function<void()> _reportRestart;
    Ref<RunWorlds> _worlds;
    Ref<TimeTracker> _clock;
    bool _awaitsAnswer = false;
    Filter<DeathEvent, PlayerTag> _dying{World()};
    Filter<DeathToCreditsComponent> _credits{World()};
};

} // namespace dravelund
