/*
 * Runs a stand-and-cast AI state as a small machine that its system advances for casters that have
 * a target and are not frozen. SetUp picks the abilities and rewinds the machine, Update times the
 * wind-up, casts and times the recovery, and TearDown starts the cooldowns that IsAnyAbilityReady
 * reads until the next entry.
 */
#include "gameplay/actors/ai/states/ability_state.h"

#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "engine/ecs/system_list.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/ai/ai_utils.h"
#include "gameplay/combat/effects/effect_components.h"
#include "kit/animation/sheet_animation.h"

namespace dravelund {
namespace {

class UpdateAiAbilityStateSystem : public System {
public:
    void Run() override {
        for (auto [caster, cast, target] : _casters)
            cast.State->Update(caster, target);
    }

private:
    Filter<AiStateComponent<AiAbilityState>, AiTargetComponent, Without<FreezeEffectComponent>> _casters{World()};
};

} // namespace

void UseAbilityStateData::Describe(Fields& fields) {
    fields("abilitySelectionMethod", _abilitySelectionMethod);
    fields("ability", _ability);
    fields("abilities", _abilities).Required();
    fields("range", _range).Positive();
    fields("beforeCastTime", _beforeCastTime).AtLeast(0);
    fields("afterCastTime", _afterCastTime).AtLeast(0);
    fields("useCustomAnimation", _useCustomAnimation);
    fields("animation", _animation);
    // Single reads only the one ability and the other methods only the list, so the check looks at
    // the field that the chosen method will use.
    fields.Check(
        [this] {
            return _abilitySelectionMethod == AbilitySelectMethodEnum::Single ? bool(_ability) : !_abilities.empty();
        },
        "has no ability for its selection method");
    // The list [A, B, A] is refused for All because A counts twice. Random casts a single pick, so
    // repeats are allowed there.
    fields.Check(
        [this] {
            return _abilitySelectionMethod != AbilitySelectMethodEnum::All ||
                   std::ranges::all_of(_abilities,
                                       [&](auto ability) { return std::ranges::count(_abilities, ability) == 1; });
        },
        "casts an ability twice at once");
    fields.Check([this] { return !_useCustomAnimation || bool(_animation); }, "uses a custom animation but names none");
}

void AiAbilityState::AddUpdateSystem(SystemList& systems) {
    systems.Add<UpdateAiAbilityStateSystem>();
}

AiAbilityState::AiAbilityState(UseAbilityStateData data) : Data(std::move(data)) {
    // Fills the list before the first entry, since IsAnyAbilityReady answers false for an empty
    // one. The data must already name its abilities, because their cooldowns are read here.
    SelectAbilities();
}

bool AiAbilityState::IsAnyAbilityReady(float now) const {
    return std::ranges::any_of(AbilityCooldown,
                               [now](const SelectedAbility& entry) { return entry.Cooldown.CanInvoke(now); });
}

// Takes at most one step a call, so even with both delays at zero it needs four calls from Start
// to Finish. Finish does nothing, so one entry reports its end once.
void AiAbilityState::Update(Entity caster, const AiTargetComponent& target) {
    const float now = AiUtils::Now(caster);
    switch (_subState) {
    case SubStates::Start:
        BeforeCastDelay.Reset(now);
        _subState = SubStates::BeforeCastDelay;
        break;
    case SubStates::BeforeCastDelay:
        if (BeforeCastDelay.CanInvoke(now)) _subState = SubStates::Execute;
        break;
    case SubStates::Execute:
        // Moves on first, so that an ability that throws is not cast again in every frame.
        AfterCastDelay.Reset(now);
        _subState = SubStates::AfterCastDelay;
        Cast(caster, target);
        break;
    case SubStates::AfterCastDelay:
        if (!AfterCastDelay.CanInvoke(now)) break;
        _subState = SubStates::Finish;
        MarkAsFinished();
        break;
    case SubStates::Finish: break;
    }
}

void AiAbilityState::SetUp(Entity entity) {
    // Selecting again lets Random change its pick at each entry. It also replaces the timers that
    // TearDown reset, so those count between entries and not for this cast.
    SelectAbilities();
    _subState = SubStates::Start;
    if (Data.UseCustomAnimation()) AiUtils::ApplyAnimation(entity, Data.Animation());
}

void AiAbilityState::TearDown(Entity entity) {
    for (SelectedAbility& entry : AbilityCooldown)
        entry.Cooldown.Reset(AiUtils::Now(entity));
    // Covers an entry left halfway too: a later Update finds Finish and casts nothing.
    _subState = SubStates::Finish;
    if (Data.UseCustomAnimation()) AiUtils::StopAnimation(entity);
}

void AiAbilityState::SelectAbilities() {
    AbilityCooldown.clear();
    const auto select = [this](AssetRef<AbilityData> ability) {
        AbilityCooldown.push_back({ability, {ability->Cooldown()}});
    };
    switch (Data.AbilitySelectionMethod()) {
    case AbilitySelectMethodEnum::Single: select(Data.Ability()); break;
    case AbilitySelectMethodEnum::Random: select(SampleOne(Data.Abilities())); break;
    case AbilitySelectMethodEnum::All: std::ranges::for_each(Data.Abilities(), select); break;
    }
}

void AiAbilityState::Cast(Entity caster, const AiTargetComponent& target) const {
    const Targets targets{{target.Target, target.TargetPosition, target.SqrDistanceToTarget}};
    const float now = AiUtils::Now(caster);
    // Each ability is tested on its own, so one that cannot be invoked is skipped while the others
    // are still cast at the same target.
    for (const SelectedAbility& entry : AbilityCooldown)
        if (entry.Cooldown.CanInvoke(now)) entry.Ability->AbilityComponent.AbilityLogic->Execute(caster, targets);
}

} // namespace dravelund
