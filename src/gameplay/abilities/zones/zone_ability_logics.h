#pragma once

#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/combat/effects/effect_components.h"

namespace dravelund {

class BaseProjectileData;

// A zone that rides on its owner for a while. The damage zone also lends the owner vampirism meanwhile, on engine
// time, which runs on through a pause.
class DamageZoneAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    Routine LendVampirism(Entity owner) const;

    float _zoneLifetime = 1;
    AssetRef<BaseProjectileData> _freezeZoneProjectile;
};

class FreezeZoneAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    float _zoneLifetime = 1;
    AssetRef<BaseProjectileData> _freezeZoneProjectile;
    FreezeEffectComponent _freezeEffectComponent;
};

} // namespace dravelund
