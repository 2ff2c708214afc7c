#pragma once

#include "engine/base/math.h"
#include "engine/base/namespaces.h"
#include "engine/ecs/entity.h"
#include "gameplay/abilities/charges/charge_components.h"

namespace dravelund {

// On a hero who can dash.
// TODO: the abilities at its start and end, and its effects.
struct DashAbilityComponent {
    float DashForce = 0;
    float DashDuration = 0;
    bool ApplyInvincibility = false;
    Entity DashChargesTracker; // Has the ChargesComponent.
};

inline bool HasDashCharge(Entity hero) {
    const auto* dash = hero.IsAlive() ? hero.TryGet<DashAbilityComponent>() : nullptr;
    return dash && dash->DashChargesTracker.IsAlive() &&
           dash->DashChargesTracker.Get<ChargesComponent>().CurrentCharges > 0;
}

// One-frame, on the hero.
struct PerformDashEvent {
    Vec2 NormalizedDirection;
};

} // namespace dravelund
