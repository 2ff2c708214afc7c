#pragma once

#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/combat/effects/effect_components.h"

namespace dravelund {

class CameraShakingConfig;
class FallingObjectProjectileData;
class SheetAnimationSo;

// Clocks that fall round the hero, one after another; each slows what its sector touches once it is down.
class FallingClockAbilityLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    int _projectileCount = 1;
    float _spawnRate = 0; // Seconds after each clock.
    float _spawnRadius = 1;
    FreezeEffectComponent _freezeEffectComponent;
    AssetRef<FallingObjectProjectileData> _fallingObjectProjectileData;
};

// Vanishes, comes back near where the hero stood, and shakes the screen.
class OphanimTeleportAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    Routine Teleport(Entity owner, Vec2 heroPosition) const;

    float _teleportationRange = 3; // On each axis.
    AssetRef<SheetAnimationSo> _teleportInAnimation;
    AssetRef<SheetAnimationSo> _teleportOutAnimation;
    AssetRef<CameraShakingConfig> _cameraShakeOnTeleport;
};

} // namespace dravelund
