#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/ecs/system_list.h"
#include "engine/scene/template.h"
#include "gameplay/combat/stats/stat_modifier.h"

// The effects that only the hero feels: melting at low health, vertigo, and the dark that hides the map.
namespace dravelund {

namespace engine {
class ParticleSystem;
}

// On the hero, from a mind: at or below a share of its health, more force and its abilities fire in bursts.
struct MeltingEffectComponent {
    float TriggerHealthRequirement = 0; // Health over maximum health.
    bool IsActive = false;
    GenericStatModifier<ForceComponent> ForceModifier{0, StackingMethod::Multiplicative};
    RateComponent TriggerTime; // Between the starts of two bursts.
    int TriggerCount = 0;      // Frames of firing in a burst.
    int TriggersLeft = 0;      // In the burst under way.
    Template<ParticleSystem> ParticleTemplate;
    Entity ParticleEntity; // Shown while it is active.
};

// On a zone: the hero's head spins while it stands inside.
struct ApplyVertigoWhenHeroInside {
    bool Inside = false;
};

// A world event, of a stage: the map goes dark and opens again round the hero.
struct HideMapEvent {};

void AddHideMapSystems(SystemList& systems);
void AddHeroEffectSystems(SystemList& systems);
void AddHeroEffectEvents(SystemList& systems);

} // namespace dravelund
