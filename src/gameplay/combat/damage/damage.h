#pragma once

#include "gameplay/combat/damage/damage_components.h"

namespace dravelund {

// The only way a hit reaches a living target. It is applied later in the frame, unless a shield takes it.
// A fatal hit's damage becomes whatever health the target has left.
void AddDamageEvent(Entity target, DamageContainer& hit);
void AddDamageEvent(Entity target, DamageContainer&& hit);

// Counts towards the dealer's vampirism and statistics in the next frame. Nothing for a dead or null one.
void CreditDamage(Entity dealer, float damage);

} // namespace dravelund
