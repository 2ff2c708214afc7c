#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class EnemyData;
class SoundBombProjectileData;

// On every live sound bomb, for the cap.
struct SoundBombTag {};

// Lobs bombs at 80 to 120 per cent of the hero's distance, scattered round the hero's direction. Each lands, waits,
// and bursts into a pushing zone of sound that releases enemies. No more than keep 30 bombs alive.
class SoundBombAbilityLogic : public BaseWeaponLogic {
public:
    static constexpr int MAX_VOID_BOMBS_COUNT = 30;

    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    int _projectileCount = 1;
    float _delayBetweenShots = 0.25f;
    float _spreadAngleDeg = 30;
    float _hatchTime = 5;
    std::vector<AssetRef<EnemyData>> _enemies;
    float _triggerZoneSize = 1;
    float _gForce = -3;
    float _voidZoneSize = 1;
    AssetRef<SoundBombProjectileData> _projectile;
};

} // namespace dravelund
