#pragma once

#include "engine/ecs/filter.h"
#include "gameplay/abilities/base_weapon_logic.h"

#include <optional>

namespace dravelund {

class VoidSpiralProjectileData;
class VoidZoneProjectileData;

// Spirals that pull and grind, thrown evenly round the owner from a random start.
class VoidSpiralWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _damageTickRate = 0.1f;
    float _zoneForce = -2.5f;
    float _zoneRadius = 1;
    float _delayBetweenShots = 0.3f;
    int _projectileCount = 1;
    AssetRef<VoidSpiralProjectileData> _voidSpiralProjectileData;
};

// On each void bomb, as long as it lives.
struct VoidBombTag {};

// Bombs dropped round the owner, which open a pulling zone when an enemy steps on them. At most eight lie about.
class VoidZoneWeaponLogic : public BaseWeaponLogic {
public:
    static constexpr int MAX_VOID_BOMBS_COUNT = 8;

    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    int _projectileCount = 1;
    float _delayBetweenShots = 0.25f;
    float _triggerZoneSize = 1;
    float _damageTickRate = 1;
    float _voidZoneLifetime = 3;
    float _voidGForce = -3;
    float _voidZoneSize = 1;
    Vec2 _dropRange{3, 5};
    AssetRef<VoidZoneProjectileData> _projectile;
    std::optional<Filter<VoidBombTag>> _voidBombs; // Of the owner's world, taken at its first throw.
};

} // namespace dravelund
