#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class CameraShakingConfig;
class SaintSphereProjectileData;
class SaintVortexProjectileData;

// Opens a whirl where the owner stands, which draws enemies in as hard as the nearest one runs, and sprays volleys
// of spheres all round the owner while it lasts, until that enemy dies.
class SaintVortexAbilityLogic : public BaseWeaponLogic {
public:
    static constexpr Vec2 UP{0, 1};
    static constexpr float VortexSize = 12;

    void Describe(Fields& fields) override;
    // The vortex's entity, or the empty one for a dead owner. A negative force pulls.
    Entity CreateVortex(Entity owner, float pullForce);

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _duration = 3;
    float _damageTickRate = 0.25f;
    float _pullModifier = 1;
    AssetRef<SaintVortexProjectileData> _vortexProjectile;
    int _projectileCount = 5;
    float _delayBetweenShots = 0.1f;
    AssetRef<SaintSphereProjectileData> _sphereProjectile;
    AssetRef<CameraShakingConfig> _cameraShakingConfig;
};

} // namespace dravelund
