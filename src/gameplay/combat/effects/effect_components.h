#pragma once

#include "core/ecs/team.h"
#include "engine/ecs/entity.h"
#include "gameplay/combat/damage/damage_components.h"

#include <concepts>

namespace dravelund {

namespace engine {
class Fields;
}

// An effect that the tracker counts down and then removes.
template <class T>
concept IEffectWithDuration = std::same_as<decltype(T::LeftDuration), float>;

struct InvincibilityEffectComponent {
    float LeftDuration = 0;
};

struct ApplyInvincibilityEffectEvent {
    float LeftDuration = 0;
};

struct FreezeEffectComponent {
    void Describe(Fields& fields);

    float Duration = 0;
    float Power = 0; // The share of its speed that the actor loses.
    float LeftDuration = 0;
};

struct FreezeAllActorsOfOtherTeamsEvent {
    float Duration = 0;
    TeamEnum OwnerTeam = TeamEnum::Neutral;
    // A pulse of a time stop: it also tops up a full freeze that is already there, so that the pulses join up.
    bool HoldsFrozen = false;
};

// Damage over time. Content gives the first two fields, and the rest are filled when it is applied.
struct DotEffect {
    static constexpr float DAMAGE_INTERVAL = 1;
    static constexpr float DamageInterval() { return DAMAGE_INTERVAL; }

    void Describe(Fields& fields);

    // What a whole application deals before crits, force and shields.
    float TotalDotDamage() const { return Duration * DamageValue; }

    float Duration = 0;
    float DamageValue = 0; // Of one tick.
    Entity DamageDealer;
    Entity DamageSource;
    float LeftDuration = 0;
    float NextDamageTime = 0; // On the run's clock.
};

struct FireDotEffectComponent : DotEffect {
    static constexpr DamageTypeEnum DamageType = DamageTypeEnum::Fire;
};

struct BloodDotEffectComponent : DotEffect {
    static constexpr DamageTypeEnum DamageType = DamageTypeEnum::Blood;
};

// The next tick falls one interval after the given time on the run's clock.
inline namespace FireDotEffectComponentExtension {
inline void CalculateNextDamageTick(FireDotEffectComponent& dot, float now) {
    dot.NextDamageTime = now + FireDotEffectComponent::DamageInterval();
}
} // namespace FireDotEffectComponentExtension

inline namespace BloodDotEffectComponentExtension {
inline void CalculateNextDamageTick(BloodDotEffectComponent& dot, float now) {
    dot.NextDamageTime = now + BloodDotEffectComponent::DamageInterval();
}
} // namespace BloodDotEffectComponentExtension

} // namespace dravelund
