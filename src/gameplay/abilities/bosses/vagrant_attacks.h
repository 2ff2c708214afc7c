#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class AirstrikeProjectileData;

// Rockets that rise from the boss and come down round the hero over three seconds, each landing point marked on the
// ground first. About three in ten fall within two units of the hero.
class AirstrikeAbilityLogic : public BaseWeaponLogic {
public:
    static constexpr float TIME_TO_SHOOT_ALL = 3;

    void Describe(Fields& fields) override;
    void ShootSingleAt(Vec2 position, Entity owner, float verticalOffset);

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    AssetRef<AirstrikeProjectileData> _airstrikeProjectile;
    int _amountOfMissiles = 10;
    float _dispersion = 10;
    float _cautionEffectScale = 1;
};

// A lunge: a warning over the boss, a short push towards the hero and, at its end, a small zone of harm in front.
class VagrantAttackAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    static void CreateCautionEffect(Entity entity);
    Routine CreateDamagePart(Entity entity, Entity target) const;
    void PushTowardsTarget(Entity entity, Vec2 dirNorm) const;

    float _damage = 5;
    float _damageZoneRadius = 0.3f;
    float _damageZoneDelay = 0.25f; // The push's length, and the wait before the zone.
    float _offset = 1;              // From the boss to the zone's centre.
    float _pushForce = 0.25f;
};

} // namespace dravelund
