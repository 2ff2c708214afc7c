#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/stats/stat_modifier.h"

#include <functional>
#include <optional>
#include <vector>

// What the simulation and the course of the run tell each other: one-frame events of the scenario world, unless they
// say otherwise.
namespace dravelund {

// The stage is over and its offers answered: the next one loads.
struct LoadNextStageEvent {};

class EnemyData;

struct SpawnEnemyEvent {
    AssetRef<dravelund::EnemyData> EnemyData;
    int Count = 0;
    std::vector<Vec2> SpawnPositions;
    std::function<void(Entity)> SpawnCallback; // With each new enemy.
    std::optional<dravelund::MaxHealthModifier> MaxHealthModifier;
    std::optional<GenericStatModifier<ForceComponent>> ForceModifier;
    std::optional<GenericStatModifier<SpeedComponent>> SpeedModifier;
};

// Of the game world: the exit portal opens.
struct SpawnPortalEvent {};

// The run ends: after a death, by a restart or a win.
struct GameCompleteEvent {
    bool Restart = false;
    bool ShowGameResultScreen = false;
    bool IsVictory = false;
};

} // namespace dravelund
