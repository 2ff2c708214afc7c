#pragma once

#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/combat/effects/effect_components.h"

namespace dravelund {

class ProjectileData;

// Hurls one lance after another at the nearest target, each a little off the line.
class IceLanceWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    AssetRef<ProjectileData> Projectile;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    // Unannounced, so that it is fitted out first.
    Entity Hurl(Entity owner, Vec2 target, float verticalOffset);

    int _projectileCount = 1;
    float _delayBetweenShots = 0.1f;
    float _angleSpread = 0; // Radians, to either side.
    bool _applyFreezeOnHit = false;
    FreezeEffectComponent _freezeEffect;
    bool _overrideShootOffset = false;
    Vec2 _shootOffset; // For an owner that faces right. Both parts change sign when it faces left.
};

} // namespace dravelund
