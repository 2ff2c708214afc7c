#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/content/authored.h"
#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

struct AiMeleeAttackStateData {
    void Describe(Fields& fields);

    float Range = 1;
    float Rate = 1; // Seconds between hits, and before the first.
    float Damage = 10;
};

// Strikes the target whenever its cooldown allows. Whether that is in reach is for the transitions to judge.
class AiMeleeAttackState : public AiState<AiMeleeAttackState> {
public:
    static void AddUpdateSystem(SystemList& systems);

    explicit AiMeleeAttackState(const AiMeleeAttackStateData& data);
    // The first blow waits a cooldown from when the state was added.
    void OnAdded(Entity attacker) override;

    const float AttackRangeSqr;
    const float Damage;
    RateComponent Cooldown;
};

} // namespace dravelund
