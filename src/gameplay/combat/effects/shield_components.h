#pragma once

#include "engine/ecs/entity.h"
#include "gameplay/combat/effects/effect_modifiers.h"

#include <functional>

// A shield is a child of the entity that it protects.
namespace dravelund {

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

// On the enemy itself, from the heat: the hits that it still shrugs off.
struct HeatShieldComponent {
    int LeftCharges = 0;
};

} // namespace dravelund
