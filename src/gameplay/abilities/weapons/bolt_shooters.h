#pragma once

#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/combat/effects/effect_modifiers.h"

namespace dravelund {

class AudioClipData;
class ElectricStormProjectileData;
class ProjectileData;

// Razors that chain on from enemy to enemy and make them bleed: the i-th at the i-th nearest, the rest at the farthest.
class ChainingRazorWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    AssetRef<ProjectileData> RazorBallWeaponProjectileData; // The razor.

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    int _collisionCount = 0;
    int _projectileCount = 1;

public:
    float DelayBetweenShots = 0.1f;

private:
    BloodDotModifier _bloodDotModifier;
    AssetRef<AudioClipData> _hitAudio;
};

// One bolt at the nearest target at once, and the rest at random ones; at least one, whatever the count. Its owner
// carries a tag while it is equipped, which shows the hero's aim.
class ElectricStormWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;
    void OnAbilityEquip(Entity owner, Entity abilityEntity) override;
    void OnAbilityUnequip(Entity owner) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    void ShootAt(Entity owner, Vec2 target, float verticalOffset);

    int _projectileCount = 1;
    float _delayBetweenShots = 0.25f;
    AssetRef<ElectricStormProjectileData> _projectile;
    AssetRef<AudioClipData> _fireAudio;
    AssetRef<AudioClipData> _hitAudio;
};

// Waves at random targets, which may freeze what they hit. A squint turns them about the owner's feet.
class FreezingWavesAbilityLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    AssetRef<ProjectileData> _projectile;
    int _projectileCount = 1;
    float _delayBetweenShots = 0.1f;
    bool _applyFreezeOnHit = false;
    FreezeEffectComponent _freezeEffect;
};

} // namespace dravelund
