#include "gameplay/actors/ai/ai_brain.h"

#include "engine/content/fields.h"
#include "gameplay/actors/ai/ai_extensions.h"
#include "gameplay/actors/ai/boss_brains.h"
#include "gameplay/actors/ai/states/ability_state.h"
#include "gameplay/actors/ai/states/charge_state.h"
#include "gameplay/actors/ai/states/idle_state.h"
#include "gameplay/actors/ai/states/melee_attack_state.h"
#include "gameplay/actors/ai/states/pursue_state.h"

namespace dravelund {
namespace {

// Wakes, and then chases its target between whatever attacks it has.
class PursuingAiBrain : public BaseAiBrain {
    void SetupStates(Entity entity) final {
        auto& idle = AddState<AiIdleState>(entity);
        auto& pursue = AddState<AiPursueState>(entity);
        idle.AddTransition({&pursue, Always});
        AddAttacks(entity, pursue);
        idle.OnStateEnter(entity);
    }

    // The preferred one first.
    virtual void AddAttacks(Entity entity, BaseAiState& pursue) const = 0;
};

// Enters no state, so its entity stands still.
class SimpleAiBrain : public BaseAiBrain {
    void SetupStates(Entity entity) override {
        auto& idle = AddState<AiIdleState>(entity);
        idle.AddTransition({&AddState<AiPursueState>(entity), Always});
    }
};

class MeleeAiBrain : public PursuingAiBrain {
    void Describe(Fields& fields) override { fields("meleeAttackState", _meleeAttackState); }

    void AddAttacks(Entity entity, BaseAiState& pursue) const override {
        AddMeleeAttackState(AddState<AiMeleeAttackState>(entity, _meleeAttackState), pursue, pursue);
    }

    AiMeleeAttackStateData _meleeAttackState;
};

class MeleeChargeAiBrain : public PursuingAiBrain {
    void Describe(Fields& fields) override {
        fields("meleeAttackState", _meleeAttackState);
        fields("chargeState", _chargeState);
    }

    void AddAttacks(Entity entity, BaseAiState& pursue) const override {
        AddMeleeAttackState(AddState<AiMeleeAttackState>(entity, _meleeAttackState), pursue, pursue);
        AddChargeState(AddState<AiChargeState>(entity, _chargeState), pursue, pursue);
    }

    AiMeleeAttackStateData _meleeAttackState;
    AiChargeStateData _chargeState;
};

class RangedCasterAiBrain : public PursuingAiBrain {
    void Describe(Fields& fields) override { fields("abilityState", _useAbilityStateData); }

    void AddAttacks(Entity entity, BaseAiState& pursue) const override {
        AddAbilityState(AddState<AiAbilityState>(entity, _useAbilityStateData), pursue, pursue);
    }

    UseAbilityStateData _useAbilityStateData;
};

class RangedCasterAndMeleeAttacker : public PursuingAiBrain {
    void Describe(Fields& fields) override {
        fields("abilityState", _abilityState);
        fields("meleeAttackState", _meleeAttackState);
    }

    void AddAttacks(Entity entity, BaseAiState& pursue) const override {
        AddAbilityState(AddState<AiAbilityState>(entity, _abilityState), pursue, pursue);
        AddMeleeAttackState(AddState<AiMeleeAttackState>(entity, _meleeAttackState), pursue, pursue);
    }

    UseAbilityStateData _abilityState;
    AiMeleeAttackStateData _meleeAttackState;
};

// Only waits and casts: the ability that summoned the drone moves it.
class CombatDroneAiBrain : public BaseAiBrain {
    void Describe(Fields& fields) override { fields("abilityState", _useAbilityData); }

    void SetupStates(Entity entity) override {
        auto& idle = AddState<AiIdleState>(entity);
        AddAbilityState(AddState<AiAbilityState>(entity, _useAbilityData), idle, idle);
        idle.OnStateEnter(entity);
    }

    UseAbilityStateData _useAbilityData;
};

} // namespace

void BaseAiBrain::SetupEntity(Entity entity) const {
    entity.Set(AiBrainComponent{Clone(*this)}).Brain->SetupStates(entity);
}

void RegisterAiBrainTypes() {
    Types::Add<SimpleAiBrain, MeleeAiBrain, MeleeChargeAiBrain, RangedCasterAiBrain, RangedCasterAndMeleeAttacker,
               CombatDroneAiBrain>();
    RegisterBossBrainTypes();
}

} // namespace dravelund
