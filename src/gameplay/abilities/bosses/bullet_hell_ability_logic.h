#pragma once

#include "engine/base/color.h"
#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/abilities/bosses/shot_type.h"

namespace dravelund {

class BulletHellProjectileData;

// One fan of a volley, tinted and bouncing.
struct BulletHellShootPartData {
    void Describe(Fields& fields);
    bool IsQueue() const { return ShotType != dravelund::ShotType::Simultaneously; }

    int BulletsCount = 0;
    float SpreadAngleDegOffset = 0; // Turns this fan against the volley's aim.
    Color BulletsColor{0, 0, 0, 0};
    int BounceCount = 0; // Off obstacles.
    dravelund::ShotType ShotType = dravelund::ShotType::Simultaneously;
    float DelayBetweenShoots = 0.5f; // After each queued shot or pair.
};

// Fans that share one width and one aim: at the hero, or straight up the screen whatever the hero does.
struct BulletHellShootData {
    enum class ShootType { ToHero, ConstantDirection };

    void Describe(Fields& fields);

    std::vector<BulletHellShootPartData> Parts;
    float SpreadAngleDeg = 0;
    ShootType ShootType = ShootType::ToHero;
};

// Volleys of fans fired in turn. A fan of n bullets steps its width by n, not n - 1, so its outer bullets stand half a
// step inside the edges and a full circle closes into an even ring.
class BulletHellAbilityLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    Routine ShootData(Entity owner, const BulletHellShootData& volley, int addBulletsCount, Vec2 aim,
                      Vec2 startPosition, Vec2 shootOffset);
    void CreateProjectile(Entity owner, Vec2 origin, Vec2 direction, const BulletHellShootPartData& part);

    std::vector<BulletHellShootData> _shootsData;
    bool _useLifetime = false; // Otherwise the bullets have no time limit.
    float _lifetime = 0;
    float _offset = 0; // From the muzzle along each bullet's way.
    AssetRef<BulletHellProjectileData> _bulletHellProjectileData;
};

} // namespace dravelund
