/*
 * Puts timed effects on an entity: each modifier decides whether the effect already there may be
 * replaced, then one shared helper sets the new one and starts its countdown.
 */
#include "gameplay/combat/effects/effect_modifiers.h"

#include "core/events/globals.h"

namespace dravelund {
namespace {

template <IEffectWithDuration Effect>
Effect& Renew(Entity target, const Effect& effect, float seconds) {
    // An effect that ran out this frame may still have its removal queued, which would take the
    // renewed one too.
    Globals<Effect>::CancelDelDelayed(target);
    Effect& renewed = target.Set(effect);
    renewed.LeftDuration = seconds;
    return renewed;
}

} // namespace

void FreezeModifier::Apply(Entity target) const {
    const auto* present = target.TryGet<FreezeEffectComponent>();
    if (!present || present->Power < Effect.Power) Renew(target, Effect, Effect.Duration);
}

template <class Dot>
void DotModifier<Dot>::Apply(Entity target, Entity dealer, Entity source, float now) const {
    // With 5 a tick present, 4 is turned away however long it lasts, while 5 restarts the
    // countdown and takes over the dealer.
    if (const Dot* present = target.TryGet<Dot>(); present && Effect.DamageValue < present->DamageValue) return;
    Dot& dot = Renew(target, Effect, Effect.Duration);
    dot.DamageDealer = dealer;
    dot.DamageSource = source;
    CalculateNextDamageTick(dot, now);
}

template struct DotModifier<FireDotEffectComponent>;
template struct DotModifier<BloodDotEffectComponent>;

void MakeInvincible(Entity target, float seconds) {
    Renew(target, InvincibilityEffectComponent(), seconds);
}

} // namespace dravelund
