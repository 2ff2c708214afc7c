#pragma once

#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/combat/effects/effect_components.h"

namespace dravelund {

class BaseProjectileData;
class SaintVortexProjectileData;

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

// Leaves a ticking whirl where the owner stands; the whirl's controller ends it. A negative force pulls.
class InPlaceVortexAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    float _duration = 3;
    float _damageTickRate = 0;
    float _pullForce = 1;
    float _size = 2;
    AssetRef<SaintVortexProjectileData> _vortexProjectile;
};

} // namespace dravelund
