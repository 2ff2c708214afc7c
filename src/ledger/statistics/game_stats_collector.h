#pragma once

#include "engine/ecs/entity.h"
#include "ledger/statistics/game_stats.h"

namespace dravelund {

class IStageListener;

// Holds the records of the present or the last run, across its scenes, until the next run begins.
class GameStatsCollector {
public:
    // Both are blank before the first run.
    static dravelund::GameStats& GameStats();
    static dravelund::StageStats& StageStats();

    // Stage 0 begins a new run. `runClock` is the seconds on the run's clock, which leaves out the pauses.
    static void InitStageStats(std::string mapId, int stageId, float runClock);
    static void InitGameStats(GameModeEnum gameMode);

    // These fill in the records from the hero, the stage's first. Without a hero they only log an error. The listener
    // hears the stage once its records are filled.
    static void OnStageFinished(Entity hero, bool isVictory, float runClock, IStageListener& listener);
    static void OnGameFinished(Entity hero);
};

} // namespace dravelund
