#pragma once

#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/abilities/bosses/shot_type.h"

namespace dravelund {

enum class ShootDirection { TargetDirection, FacingDirection };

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

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    Routine ShootShotPart(Entity owner, Vec2 targetPosition, ShotPartData part, float verticalOffset);
    Vec2 GetShootDirection(Entity owner, Vec2 targetPosition) const;

    std::vector<ShotPartData> _shotParts;
    float _delayBetweenParts = 0;
    ShootDirection _shootDirection = ShootDirection::TargetDirection;
    AssetRef<BaseProjectileData> _bulletProjectileData;
};

} // namespace dravelund
