#pragma once

#include "engine/content/asset.h"
#include "engine/scene/template.h"
#include "gameplay/actors/actor_components.h"

#include <string>

// One-frame events of the scenario world, unless they say otherwise.
namespace dravelund {

class BloodMoonView;

struct StartScenarioEvent {};
struct SpawnHeroEvent {};

struct ChangeScenarioTimeEvent {
    float ChangeInSeconds = 0;
};

struct EnemyEncounteredEvent {
    ActorType Type = ActorType::Regular;
    std::string CharacterId;
};

// Not one-frame: it stays until the portal has been placed.
struct WaitForAllEnemiesToDieAndSpawnPortalCommand {};
struct HeroEnteredPortalEvent {};
struct HeroWinEvent {};

// One-frame, in the gui world, which answers it: the blood moon rises over the run, and the edges of the field darken
// to this power over so many seconds, unless they are darker already.
struct BloodMoonRiseEvent {
    Entity Source; // The blood moon's own entity in the scenario world, which pairs its set with its rise.
    Template<BloodMoonView> Moon;
    float VeilPower = 0;
    float Seconds = 0;
};

// One-frame, in the gui world: the blood moon sets, and what darkness its rise brought fades over so many seconds.
struct BloodMoonSetEvent {
    Entity Source;
    float Seconds = 0;
};

} // namespace dravelund
