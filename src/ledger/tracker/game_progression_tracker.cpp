/*
 * Creates and destroys the single object under the persistent scene's root that keeps a run's
 * progress, and passes saves and loads of a living hero on to the stored hero data.
 */
#include "ledger/tracker/game_progression_tracker.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"

namespace dravelund {

void GameProgressionData::SaveState(Entity hero) {
    if (!hero.IsAlive()) return;
    _wasSavedAtLeastOnce = true;
    _heroProgressionData.SaveHero(hero);
}

void GameProgressionData::LoadState(Entity hero, EcsWorld& gui, float runClock) const {
    if (_wasSavedAtLeastOnce && hero.IsAlive()) _heroProgressionData.UpdateHero(hero, gui, runClock);
}

void GameProgressionTracker::CreateTracker() {
    Log::Warning("Create Progression Tracker");
    if (Exists()) throw Error("GameProgressionTracker already exists,");
    auto& tracker = GameObject::Create("Game Progression Tracker", &Scenes::Persistent().Root())
                        .AddComponent<GameProgressionTracker>();
    // A coin toss between two starting values: 0.7 sets the counter to 1, while 0.5 or anything
    // below it sets 0.
    tracker.GameProgression.SetMapVariantCounter(Random::Value() > 0.5f ? 1 : 0);
}

void GameProgressionTracker::DeleteTracker() {
    Log::Warning("Delete Progression Tracker");
    if (!Exists()) throw Error("Game Progression Tracker doesn't exist");
    GetInstance().GetObject().Destroy();
}

} // namespace dravelund
