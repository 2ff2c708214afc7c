#pragma once

#include "engine/base/color.h"
#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/abilities/bosses/shot_type.h"

namespace dravelund {

class BulletHellProjectileData;

// One fan of a volley, tinted and bouncing.
class BulletHellShootPartData {
public:
    void Describe(Fields& fields);
    bool IsQueue() const { return _shotType != dravelund::ShotType::Simultaneously; }

    int BulletsCount() const { return _bulletsCount; }
    // Turns this fan against the volley's aim.
    float SpreadAngleDegOffset() const { return _spreadAngleDegOffset; }
    Color BulletsColor() const { return _bulletsColor; }
    // Off obstacles.
    int BounceCount() const { return _bounceCount; }
    dravelund::ShotType ShotType() const { return _shotType; }
    // After each queued shot or pair.
    float DelayBetweenShoots() const { return _delayBetweenShoots; }

private:
    int _bulletsCount = 0;
    float _spreadAngleDegOffset = 0;
    Color _bulletsColor{0, 0, 0, 0};
    int _bounceCount = 0;
    dravelund::ShotType _shotType = dravelund::ShotType::Simultaneously;
    float _delayBetweenShoots = 0.5f;
};

// Fans that share one width and one aim: at the hero, or straight up the screen whatever the hero does.
class BulletHellShootData {
public:
    enum class ShootType { ToHero, ConstantDirection };

    void Describe(Fields& fields);

    const std::vector<BulletHellShootPartData>& Parts() const { return _parts; }
    float SpreadAngleDeg() const { return _spreadAngleDeg; }
    enum ShootType ShootType() const { return _shootType; }

private:
    std::vector<BulletHellShootPartData> _parts;
    float _spreadAngleDeg = 0;
    enum ShootType _shootType = ShootType::ToHero;
};

// Volleys of fans fired in turn. A fan of n bullets steps its width by n, not n - 1, so its outer bullets stand half a
// step inside the edges and a full circle closes into an even ring.
class BulletHellAbilityLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    // Angles are in radians, counter-clockwise from the part's direction; each bullet turns one step from the last.
    void ShootSimultaneously(int bulletsCount, Entity owner, Vec2 partShotDirection, float startAngle, float angleStep,
                             Vec2 startPosition, const BulletHellShootPartData& shootData);
    // These fire from where the owner stands at each shot, and wait after each shot or pair.
    Routine ShootQueueSideFromSide(int bulletsCount, Entity owner, Vec2 partShotDirection, Vec2 shotOffset,
                                   float startAngle, float angleStep, const BulletHellShootPartData& shootData);
    // In pairs about the direction turned by the start angle, after the middle bullet of an odd count.
    Routine ShootQueueFromCenterToOutwards(int bulletsCount, Entity owner, Vec2 partShotDirection, Vec2 shotOffset,
                                           float startAngle, float angleStep, const BulletHellShootPartData& shootData);
    // In pairs from the edges, then the middle bullet of an odd count, with no wait after it.
    Routine ShootQueueFromOutwardsToCenter(int bulletsCount, Entity owner, Vec2 partShotDirection, Vec2 shotOffset,
                                           float startAngle, float angleStep, const BulletHellShootPartData& shootData);
    void CreateProjectile(Entity owner, Vec2 startPosition, Vec2 targetPosition,
                          const BulletHellShootPartData& shotPartData);

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    Routine ShootData(Entity owner, const BulletHellShootData& bulletHellShootData, int addBulletsCount,
                      Vec2 shootDirection, Vec2 startPosition, Vec2 shootOffset);
    // One bullet from a little way along its direction.
    void ShootAlong(Entity owner, Vec2 origin, Vec2 direction, const BulletHellShootPartData& shootData);
    // The two bullets of a pair, the one at the positive angle first.
    void ShootPair(Entity owner, Vec2 origin, Vec2 base, float angle, const BulletHellShootPartData& shootData);

    std::vector<BulletHellShootData> _shootsData;
    bool _useLifetime = false; // Otherwise the bullets have no time limit.
    float _lifetime = 0;
    float _offset = 0; // From the muzzle along each bullet's way.
    AssetRef<BulletHellProjectileData> _bulletHellProjectileData;
};

} // namespace dravelund
