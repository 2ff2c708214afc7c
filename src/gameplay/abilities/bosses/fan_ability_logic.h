#pragma once

#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/abilities/bosses/shot_type.h"

namespace dravelund {

enum class ShootDirection : std::uint8_t { TargetDirection, FacingDirection };

// One fan of bullets.
struct ShotPartData {
    void Describe(Fields& fields);
    bool IsQueue() const { return ShotType != dravelund::ShotType::Simultaneously; }

    float SpreadAngleDeg = 30; // From edge to edge.
    int BulletsCount = 1;
    dravelund::ShotType ShotType = dravelund::ShotType::Simultaneously;
    float DelayBetweenShots = 0.1f;
};

// Fires fans one after another, centred on where the target stood when the attack began, or on the way its owner faces.
class FanAbilityLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    Routine ShootShotPart(Entity owner, Vec2 targetPosition, ShotPartData part, float verticalOffset);
    // Angles are in radians, counter-clockwise from the part's direction; each bullet turns one step from the last.
    void ShootSimultaneously(int bulletsCount, Entity owner, Vec2 partShotDirection, float startAngle, float angleStep,
                             Vec2 startPosition);
    // The queued orders wait after each shot or pair, and end when the owner dies.
    Routine ShootQueueSideFromSide(int bulletsCount, Entity owner, float verticalOffset, float startAngle,
                                   float angleStep, Vec2 partShotDirection, float delayBeforeShoot);
    // Pairs at whole steps from the middle, even for an even count, whose outer pair so lies beyond the fan's edge.
    Routine ShootQueueFromCenterToOutwards(int bulletsCount, Entity owner, float verticalOffset, float angleStep,
                                           Vec2 partShotDirection, float delayBeforeShoot);
    // The same pairs from the outside in; the middle bullet of an odd count comes last, with no wait after it.
    Routine ShootQueueFromOutwardsToCenter(int bulletsCount, Entity owner, float verticalOffset, float angleStep,
                                           Vec2 partShotDirection, float delayBeforeShoot);
    Vec2 GetShootDirection(Entity owner, Vec2 targetPosition) const;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    // The positive angle's bullet first.
    void ShootPair(Entity owner, Vec2 origin, Vec2 direction, float angle);
    void ShootAlong(Entity owner, Vec2 origin, Vec2 direction);

    std::vector<ShotPartData> _shotParts;
    float _delayBetweenParts = 0;
    ShootDirection _shootDirection = ShootDirection::TargetDirection;
    AssetRef<BaseProjectileData> _bulletProjectileData;
};

} // namespace dravelund
