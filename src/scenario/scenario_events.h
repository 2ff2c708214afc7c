#pragma once

#include "engine/content/asset.h"
#include "gameplay/actors/actor_components.h"

#include <string>

// One-frame events of the scenario world, unless they say otherwise.
namespace dravelund {

struct StartScenarioEvent {};
struct SpawnHeroEvent {};

struct ChangeScenarioTimeEvent {
    float ChangeInSeconds = 0;
};

struct EnemyEncounteredEvent {
    ActorType Type = ActorType::Regular;
    std::string CharacterId;
};

// Not one-frame: it stays until the portal's handler has seen it, and destroys it.
struct WaitForAllEnemiesToDieAndSpawnPortalCommand {};
struct HeroEnteredPortalEvent {};
struct HeroWinEvent {};

} // namespace dravelund
