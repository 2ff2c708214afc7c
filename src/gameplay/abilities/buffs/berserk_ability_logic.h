#pragma once

#include "gameplay/abilities/base_ability_logic.h"

namespace dravelund {

class BuffViewConfig;

// For a while the owner fires faster, harder and more. Executions that overlap add up.
class BerserkAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

protected:
    // The force and the critical chance are left out where they stay 0.
    void DescribeBuff(Fields& fields, bool withStrength);

    float _effectDuration = 10;
    // Points added to the four stats.
    int _cooldownModifier = -15;
    int _forceModifier = 100;
    int _criticalChanceModifier = 100;
    int _additionalProjectilesModifier = 1;
    AssetRef<BuffViewConfig> _buffViewConfig;

private:
    Routine Rage(Entity owner) const;
};

// The same, but only quicker and with more projectiles.
class HighnoonAbilityLogic : public BerserkAbilityLogic {
public:
    HighnoonAbilityLogic();
    void Describe(Fields& fields) override;
};

} // namespace dravelund
