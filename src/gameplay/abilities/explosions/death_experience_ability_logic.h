#pragma once

#include "engine/scene/template.h"
#include "gameplay/abilities/base_ability_logic.h"

namespace dravelund {

class DeathLabelEffect;

// Once enough enemies crowd the owner, every enemy but the bosses dies a moment later. Firing it puts off every
// ability of its kind that the owner holds.
class DeathExperienceAbilityLogic : public BaseAbilityLogic {
public:
    static constexpr float HitDelay = 0.25f; // Engine time: it runs on through a pause.
    static constexpr float LabelLifetime = 10;

    void Describe(Fields& fields) override;
    // Strictly more targets than the minimum. The list holds at most 50.
    bool CanExecute(Entity owner, const Targets& targets) const override;
    void Execute(Entity owner, Targets targets) override;

private:
    Routine Strike(Ref<EcsWorld> world) const;

    Template<DeathLabelEffect> _deathLabelTemplate;
    int _minEnemiesCount = 25;
};

} // namespace dravelund
