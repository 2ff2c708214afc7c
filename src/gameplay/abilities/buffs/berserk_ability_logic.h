#pragma once

#include "gameplay/abilities/base_ability_logic.h"

namespace dravelund {

class BuffViewConfig;

// A buff that adds points to some of the owner's stats for a while, and shows its icon meanwhile.
class TimedBuffAbilityLogic : public BaseAbilityLogic {
protected:
    // Applies the modifiers in order and takes the same ones back when the time is up, if the owner still lives.
    // Executions that overlap add up, and each takes back only its own.
    template <class... Modifiers>
    static Routine Buff(Entity owner, float seconds, AssetRef<BuffViewConfig> view, Modifiers... modifiers);
};

// For a while the owner fires faster, harder, surer and more.
class BerserkAbilityLogic : public TimedBuffAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    float _effectDuration = 10;
    // Points added to the four stats.
    int _cooldownModifier = -15;
    int _forceModifier = 100;
    int _criticalChanceModifier = 100;
    int _additionalProjectilesModifier = 1;
    AssetRef<BuffViewConfig> _buffViewConfig;
};

// For a while the owner fires faster and more.
class HighnoonAbilityLogic : public TimedBuffAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    float _effectDuration = 0;
    // Points added to the two stats.
    int _cooldownModifier = -15;
    int _additionalProjectilesModifier = 1;
    AssetRef<BuffViewConfig> _buffViewConfig;
};

} // namespace dravelund
