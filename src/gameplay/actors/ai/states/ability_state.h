#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/content/asset.h"
#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

class AbilityData;
class SheetAnimationSo;
struct AiTargetComponent;

enum class AbilitySelectMethodEnum { Single, Random, All };

struct UseAbilityStateData {
    void Describe(Fields& fields);

    AbilitySelectMethodEnum AbilitySelectionMethod = AbilitySelectMethodEnum::Single;
    AssetRef<AbilityData> Ability;                // For Single.
    std::vector<AssetRef<AbilityData>> Abilities; // For the other two.
    float Range = 7.5f;
    float BeforeCastTime = 1;
    float AfterCastTime = 1;
    bool UseCustomAnimation = false;
    AssetRef<SheetAnimationSo> Animation; // Shown in place of the caster's own while the state runs, when it is used.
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

    const UseAbilityStateData Data;
    const float RangeSqr = Data.Range * Data.Range;

private:
    struct AbilityCooldown {
        AssetRef<AbilityData> Ability;
        RateComponent Cooldown;
    };

    void SetUp(Entity entity) override;
    void TearDown(Entity entity) override;
    void SelectAbilities();
    void Cast(Entity caster, const AiTargetComponent& target) const;

    std::vector<AbilityCooldown> _selected;
    RateComponent _beforeCastDelay{Data.BeforeCastTime};
    RateComponent _afterCastDelay{Data.AfterCastTime};
    SubStates _subState = SubStates::Finish;
};

} // namespace dravelund
