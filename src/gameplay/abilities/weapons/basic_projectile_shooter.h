#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

// Shoots one projectile after another, each at a random target. With no targets it leaves one where its owner stands.
class BasicProjectileShooter : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    AssetRef<BaseProjectileData> _projectile;
    int _projectileCount = 1;
    float _delayBetweenShots = 0.5f;
};

} // namespace dravelund
