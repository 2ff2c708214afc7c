#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class DescentGameModeService;
class RunEndPrompt;
class IAnalyticsService;
class IBooksService;
class IGameStartupService;
class IInfinityGameService;
class IResultScreen;
class IStageListener;
class WorldData;

// The end of a run, as the game between runs takes it: the win of its last stage, then the close that pays the run's
// earnings into the save, counts and saves once, and either restarts the game scene or shows the result screen.
// Second to last of the scenario world.
class GameResultInjector : public EcsModuleInjector {
public:
    GameResultInjector(const WorldData& worldData, const RunEndPrompt& gameEnd, IResultScreen& results,
                       DescentGameModeService& descent, IGameStartupService& startup, IAnalyticsService& analytics,
                       IInfinityGameService& infinity, IBooksService& books, IStageListener& stages)
        : _worldData(worldData),
          _gameEnd(gameEnd),
          _results(results),
          _descent(descent),
          _startup(startup),
          _analytics(analytics),
          _infinity(infinity),
          _books(books),
          _stages(stages) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const WorldData& _worldData;
    const RunEndPrompt& _gameEnd;
    IResultScreen& _results;
    DescentGameModeService& _descent;
    IGameStartupService& _startup;
    IAnalyticsService& _analytics;
    IInfinityGameService& _infinity;
    IBooksService& _books;
    IStageListener& _stages;
};

} // namespace dravelund
