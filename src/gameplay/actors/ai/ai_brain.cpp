#include "gameplay/actors/ai/ai_brain.h"

#include "engine/content/fields.h"
#include "gameplay/actors/ai/ai_extensions.h"
#include "gameplay/actors/ai/boss_brains.h"
#include "gameplay/actors/ai/states/ability_state.h"
#include "gameplay/actors/ai/states/charge_state.h"
#include "gameplay/actors/ai/states/idle_state.h"
#include "gameplay/actors/ai/states/melee_attack_state.h"
#include "gameplay/actors/ai/states/pursue_state.h"

#include <tuple>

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

// The attacks that a pursuing brain may have, each a state's data under its key, entered from the pursuit and left
// back to it.
struct MeleeAttack {
    static constexpr const char* Key = "meleeAttackState";
    void Add(Entity entity, BaseAiState& pursue) const {
        AddMeleeAttackState(AddState<AiMeleeAttackState>(entity, Data), pursue, pursue);
    }
    AiMeleeAttackStateData Data;
};

struct ChargeAttack {
    static constexpr const char* Key = "chargeState";
    void Add(Entity entity, BaseAiState& pursue) const {
        AddChargeState(AddState<AiChargeState>(entity, Data), pursue, pursue);
    }
    AiChargeStateData Data;
};

struct AbilityAttack {
    static constexpr const char* Key = "abilityState";
    void Add(Entity entity, BaseAiState& pursue) const {
        AddAbilityState(AddState<AiAbilityState>(entity, Data), pursue, pursue);
    }
    UseAbilityStateData Data;
};

// The one attack of a caster that only casts, under a key of its own.
struct CastAttack : AbilityAttack {
    static constexpr const char* Key = "useAbilityStateData";
};

// Pursues with these attacks, the first preferred.
template <class... Attacks>
class PursuingAiBrainWith : public PursuingAiBrain {
    void Describe(Fields& fields) override {
        std::apply([&](auto&... attack) { (fields(attack.Key, attack.Data), ...); }, _attacks);
    }

    void AddAttacks(Entity entity, BaseAiState& pursue) const override {
        std::apply([&](const auto&... attack) { (attack.Add(entity, pursue), ...); }, _attacks);
    }

    std::tuple<Attacks...> _attacks;
};

class MeleeAiBrain : public PursuingAiBrainWith<MeleeAttack> {};
class MeleeChargeAiBrain : public PursuingAiBrainWith<MeleeAttack, ChargeAttack> {};
class RangedCasterAiBrain : public PursuingAiBrainWith<CastAttack> {};
class RangedCasterAndMeleeAttacker : public PursuingAiBrainWith<AbilityAttack, MeleeAttack> {};

// Only waits and casts: the ability that summoned the drone moves it.
class CombatDroneAiBrain : public BaseAiBrain {
    void Describe(Fields& fields) override { fields("useAbilityData", _useAbilityData); }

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
