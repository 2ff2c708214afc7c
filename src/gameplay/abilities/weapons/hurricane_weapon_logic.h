#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class HurricaneProjectileData;

// Sends one swaying whirlwind from its owner, a random way.
class HurricaneWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    // One hurricane from the spawn position along the direction, which is not normalised. The empty entity for a dead
    // owner.
    Entity ShootAndGetProjectileEntity(Entity owner, Vec2 spawnPosition, Vec2 direction);

    AssetRef<dravelund::HurricaneProjectileData> HurricaneProjectileData;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _moveSpeed = 0;
    float _period = 0;
    float _amplitude = 0;
    float _damageTickRate = 0;
};

} // namespace dravelund
