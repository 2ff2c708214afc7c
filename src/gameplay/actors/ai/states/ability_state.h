#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/content/asset.h"
#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

class AbilityData;
class SheetAnimationSo;
struct AiTargetComponent;

enum class AbilitySelectMethodEnum { Single, Random, All };

class UseAbilityStateData {
public:
    UseAbilityStateData() = default;
    // One ability, cast from that near.
    UseAbilityStateData(AssetRef<AbilityData> ability, float range) : _ability(ability), _range(range) {}
    // One ability, with that wind-up and recovery.
    UseAbilityStateData(AssetRef<AbilityData> ability, float beforeCastTime, float afterCastTime)
        : _ability(ability), _beforeCastTime(beforeCastTime), _afterCastTime(afterCastTime) {}

    void Describe(Fields& fields);

    AbilitySelectMethodEnum AbilitySelectionMethod() const { return _abilitySelectionMethod; }
    // For Single.
    const AssetRef<AbilityData>& Ability() const { return _ability; }
    // For the other two.
    const std::vector<AssetRef<AbilityData>>& Abilities() const { return _abilities; }
    float Range() const { return _range; }
    float BeforeCastTime() const { return _beforeCastTime; }
    float AfterCastTime() const { return _afterCastTime; }
    bool UseCustomAnimation() const { return _useCustomAnimation; }
    // Shown in place of the caster's own while the state runs, when it is used.
    const AssetRef<SheetAnimationSo>& Animation() const { return _animation; }

private:
    AbilitySelectMethodEnum _abilitySelectionMethod = AbilitySelectMethodEnum::Single;
    AssetRef<AbilityData> _ability;
    std::vector<AssetRef<AbilityData>> _abilities;
    float _range = 7.5f;
    float _beforeCastTime = 1;
    float _afterCastTime = 1;
    bool _useCustomAnimation = false;
    AssetRef<SheetAnimationSo> _animation;
};

// Stands, winds up, casts once at the target and recovers. The abilities' cooldowns run from when it is left.
// Any freeze holds it where it is.
class AiAbilityState : public AiState<AiAbilityState> {
public:
    enum class SubStates { Start, BeforeCastDelay, Execute, AfterCastDelay, Finish };

    static void AddUpdateSystem(SystemList& systems);

    explicit AiAbilityState(UseAbilityStateData data);

    SubStates SubState() const { return _subState; }
    // Of those that were selected last.
    bool IsAnyAbilityReady(float now) const;
    void Update(Entity caster, const AiTargetComponent& target);

    struct SelectedAbility {
        AssetRef<AbilityData> Ability;
        RateComponent Cooldown;
    };

    const UseAbilityStateData Data;
    const float RangeSqr = Data.Range() * Data.Range();
    RateComponent BeforeCastDelay{Data.BeforeCastTime()};
    RateComponent AfterCastDelay{Data.AfterCastTime()};
    // The abilities selected at the last entry, in their order, each with its cooldown.
    std::vector<SelectedAbility> AbilityCooldown;

private:
    void SetUp(Entity entity) override;
    void TearDown(Entity entity) override;
    void SelectAbilities();
    void Cast(Entity caster, const AiTargetComponent& target) const;

    SubStates _subState = SubStates::Finish;
};

} // namespace dravelund
