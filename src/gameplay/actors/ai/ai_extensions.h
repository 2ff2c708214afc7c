#pragma once

#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

class AiAbilityState;
class AiChargeState;
class AiMeleeAttackState;
class AiShieldState;

// The wiring that brains share. Each Add lets `from` pass to the state when that is due, and the state to `to` when it
// is over. The two may be one state.
inline namespace AiExtensions {

inline bool Always(Entity) {
    return true;
}

// The reach is the sum of the squares of the range and of the target's radius.
AiPredicate MeleeRangePredicate(const AiMeleeAttackState& state);
AiPredicate MeleeCooldownPredicate(const AiMeleeAttackState& state);

// Strikes whatever the main state is.
void AddMeleeAttackState(AiMeleeAttackState& state, Entity entity);

void AddMeleeAttackState(AiMeleeAttackState& state, BaseAiState& from, BaseAiState& to);
void AddAbilityState(AiAbilityState& state, BaseAiState& from, BaseAiState& to);
void AddChargeState(AiChargeState& state, BaseAiState& from, BaseAiState& to);
void AddShieldState(AiShieldState& state, BaseAiState& from, BaseAiState& to);

} // namespace AiExtensions

} // namespace dravelund
