#pragma once

#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

// Shoots one projectile after another, each at a random target. With no targets it leaves one where its owner stands.
class BasicProjectileShooter : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    AssetRef<ProjectileData> _projectile; // A plain shot: it has no controller to set up.
    int _projectileCount = 1;
    float _delayBetweenShots = 0.5f;
};

} // namespace dravelund
