#pragma once

#include "gameplay/combat/effects/effect_components.h"

namespace dravelund {

// A freeze to put on whatever is hit. Only a stronger one replaces the freeze that an actor already has.
struct FreezeModifier {
    void Describe(Fields& fields) { Effect.Describe(fields); }
    void Apply(Entity target) const;

    FreezeEffectComponent Effect;
};

// Damage over time to put on whatever is hit. One that is at least as strong starts the present one afresh.
template <class Dot>
struct DotModifier {
    void Describe(Fields& fields) { Effect.Describe(fields); }
    // Its first tick comes an interval after `now`, on the run's clock.
    void Apply(Entity target, Entity dealer, Entity source, float now) const;

    Dot Effect;
};

using FireDotModifier = DotModifier<FireDotEffectComponent>;
using BloodDotModifier = DotModifier<BloodDotEffectComponent>;

// Also in the last frame of an earlier one, which is then no longer removed.
void MakeInvincible(Entity target, float seconds);

} // namespace dravelund
