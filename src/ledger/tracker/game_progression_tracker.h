#pragma once

#include "core/utils/singleton.h"
#include "gameplay/combat/world/ground_sources.h"
#include "ledger/tracker/hero_progression_data.h"

#include <string>

namespace dravelund {

// How far a run has come.
class GameProgressionData {
public:
    int GetStageIndex() const { return _stageIndex; }
    void SetStageIndex(int value) { _stageIndex = value; }
    // Chooses among the maps that a stage lists.
    int GetMapVariantCounter() const { return _mapVariantCounter; }
    void SetMapVariantCounter(int value) { _mapVariantCounter = value; }

    // Always empty: the heat leaderboard builds the text it posts from the heat level.
    const std::string& Hll() const { return _hll; }

    // From and onto the stage's hero. Neither does anything with a dead one, nor does a load before the first save.
    // A load tells the interface of the world `gui`; `runClock` is the seconds on the run's clock.
    void SaveState(Entity hero);
    void LoadState(Entity hero, EcsWorld& gui, float runClock) const;

private:
    int _stageIndex = 0;
    int _mapVariantCounter = 0;
    std::string _hll;
    HeroProgressionData _heroProgressionData;
    bool _wasSavedAtLeastOnce = false; // A load does nothing before it.
};

// Each stage is a new game scene, and this is all that outlasts them. Whoever begins a new run deletes it.
class GameProgressionTracker : public Singleton<GameProgressionTracker>, public IStageProgress {
public:
    // Throws when there is one.
    static void CreateTracker();
    // At the end of the frame. Throws when there is none.
    static void DeleteTracker();

    int CurrentStageIndex() const override { return GameProgression.GetStageIndex(); }

    GameProgressionData GameProgression;
};

} // namespace dravelund
