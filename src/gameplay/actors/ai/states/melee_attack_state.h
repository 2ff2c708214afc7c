#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/content/authored.h"
#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

class AiMeleeAttackStateData {
public:
    void Describe(Fields& fields);

    float Range() const { return _range; }
    // Seconds between hits, and before the first.
    float Rate() const { return _rate; }
    float Damage() const { return _damage; }

private:
    float _range = 1;
    float _rate = 1;
    float _damage = 10;
};

// Strikes the target whenever its cooldown allows. Whether that is in reach is for the transitions to judge.
class AiMeleeAttackState : public AiState<AiMeleeAttackState> {
public:
    static void AddUpdateSystem(SystemList& systems);

    explicit AiMeleeAttackState(const AiMeleeAttackStateData& data);
    // The first blow waits a cooldown from when the state was added.
    void OnAdded(Entity attacker) override;

    const float Range;
    const float AttackRangeSqr;
    const float Damage;
    RateComponent Cooldown;
};

} // namespace dravelund
