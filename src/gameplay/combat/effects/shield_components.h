#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/base/namespaces.h"
#include "engine/ecs/entity.h"
#include "engine/scene/template.h"
#include "gameplay/combat/effects/effect_modifiers.h"
#include "gameplay/combat/stats/stat_modifier.h"

#include <functional>

// A shield is a child of the entity that it protects.
namespace dravelund {
namespace engine {
class ParticleSystem;
}

// On the protected actor, which has at most one shield.
struct HasShieldComponent {
    Entity ShieldEntity;
};

// On the shield. Either may be empty.
struct OnShieldChargeLostCallback {
    std::function<void()> Callback;
};

struct OnShieldBrokenCallback {
    std::function<void()> Callback;
};

// Each charge absorbs all the hits of one frame.
struct ShieldChargesComponent {
    int ChargesLeft = 0;
};

// On the shield: the sum of this frame's changes.
struct ModifyShieldChargesEvent {
    int Count = 0;
};

// One-frame, on the shield: it has run out of charges.
struct ShieldBrokenEvent {};

// On the hero: whoever hurts it is frozen.
struct IceHeartEffectComponent {
    dravelund::FreezeModifier FreezeModifier;
};

// On the hero: at low health it is stronger and fires all its abilities in bursts.
struct MeltingEffectComponent {
    float TriggerHealthRequirement = 0; // A share of the maximum health.
    bool IsActive = false;
    GenericStatModifier<ForceComponent> ForceModifier;
    RateComponent TriggerTime; // Between the starts of two bursts.
    int TriggerCount = 0;      // Frames of firing in one burst.
    int TriggersLeft = 0;
    Template<ParticleSystem> ParticleTemplate; // Shown on the hero while it melts.
    Entity ParticleEntity;
};

// On a zone: the hero suffers vertigo while inside it.
struct ApplyVertigoWhenHeroInside {
    bool Inside = false;
};

// On the enemy itself, from the heat: the hits that it still shrugs off.
struct HeatShieldComponent {
    int LeftCharges = 0;
};

} // namespace dravelund
