#pragma once

#include "engine/ecs/system_list.h"
#include "gameplay/combat/effects/shield_components.h"

// The effects that only the hero feels: melting at low health, vertigo, and the dark that hides the map.
namespace dravelund {

// A world event, of a stage: the map goes dark and opens again round the hero.
struct HideMapEvent {};

void AddHideMapSystems(SystemList& systems);
void AddVertigoSystems(SystemList& systems);
void AddMeltingSystem(SystemList& systems);
void AddHeroEffectEvents(SystemList& systems);

} // namespace dravelund
