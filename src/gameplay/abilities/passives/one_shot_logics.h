#pragma once

#include "gameplay/abilities/base_ability_logic.h"

// Abilities that are never equipped: a level-up executes one when it is taken. Each leaves a tag on the owner, so that
// it is not offered again.
namespace dravelund {

class AdditionalLifeAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    int _lives = 1;
};

// Heals in full.
class RestoringHealthAbilityLogic : public BaseAbilityLogic {
public:
    void Execute(Entity owner, Targets targets) override;
};

} // namespace dravelund
