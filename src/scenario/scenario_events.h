#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/stats/stat_modifier.h"

#include <functional>
#include <optional>
#include <vector>

// One-frame events of the scenario world, unless they say otherwise.
namespace dravelund {

class EnemyData;

struct StartScenarioEvent {};
struct SpawnHeroEvent {};
struct LoadNextStageEvent {};

struct ChangeScenarioTimeEvent {
    float ChangeInSeconds = 0;
};

struct SpawnEnemyEvent {
    AssetRef<dravelund::EnemyData> EnemyData;
    int Count = 0;
    std::vector<Vec2> SpawnPositions;
    std::function<void(Entity)> SpawnCallback; // With each new enemy.
    std::optional<dravelund::MaxHealthModifier> MaxHealthModifier;
    std::optional<GenericStatModifier<ForceComponent>> ForceModifier;
    std::optional<GenericStatModifier<SpeedComponent>> SpeedModifier;
};

struct EnemyEncounteredEvent {
    ActorType Type = ActorType::Regular;
    std::string CharacterId;
};

// Not one-frame: it stays until the portal has been placed.
struct WaitForAllEnemiesToDieAndSpawnPortalCommand {};
// Of the game world.
struct SpawnPortalEvent {};
struct HeroEnteredPortalEvent {};
struct HeroWinEvent {};

struct GameCompleteEvent {
    bool Restart = false;
    bool ShowGameResultScreen = false;
    bool IsVictory = false;
};

} // namespace dravelund
