#include "ledger/tracker/game_progression_tracker.h"

#include "core/ecs/world_provider.h"
#include "engine/base/random.h"

namespace dravelund {

void GameProgressionData::SaveState() {
    if (const Entity hero = WorldProvider::Hero(); hero.IsAlive()) _heroProgressionData.emplace().SaveHero(hero);
}

void GameProgressionData::LoadState() const {
    if (const Entity hero = WorldProvider::Hero(); _heroProgressionData && hero.IsAlive())
        _heroProgressionData->UpdateHero(hero);
}

const Ref<GameProgressionTracker>& GameProgressionTracker::Instance() {
    return PerApplication<Ref<GameProgressionTracker>>();
}

void GameProgressionTracker::CreateTracker() {
    Log::Warning("Create Progression Tracker");
    if (Exists()) throw Error("GameProgressionTracker already exists,");
    auto& tracker = GameObject::Create("Game Progression Tracker", &Scenes::Persistent().Root())
                        .AddComponent<GameProgressionTracker>();
    tracker.GameProgression.SetMapVariantCounter(Random::Value() > 0.5f ? 1 : 0);
    PerApplication<Ref<GameProgressionTracker>>() = tracker;
}

void GameProgressionTracker::DeleteTracker() {
    Log::Warning("Delete Progression Tracker");
    if (!Exists()) throw Error("Game Progression Tracker doesn't exist");
    Instance()->GetObject().Destroy();
}

} // namespace dravelund
