#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

enum class MachineGunShotType { Default, Skip };

// A salvo, or a pause between two.
class MachineGunShotPart {
public:
    void Describe(Fields& fields);
    bool IsDefaultType() const { return _shotType == MachineGunShotType::Default; }
    bool IsSkipType() const { return _shotType == MachineGunShotType::Skip; }
    // Throws for a type that is neither.
    float PlannedDuration() const;

    MachineGunShotType ShotType() const { return _shotType; }
    int BulletsCount() const { return _bulletsCount; }
    // After each bullet.
    float DelayBetweenShots() const { return _delayBetweenShots; }
    // The whole width of the random scatter.
    float SpreadAngleDeg() const { return _spreadAngleDeg; }
    float SkipDuration() const { return _skipDuration; }

private:
    MachineGunShotType _shotType = MachineGunShotType::Default;
    int _bulletsCount = 0;
    float _delayBetweenShots = 0;
    float _spreadAngleDeg = 0;
    float _skipDuration = 0;
};

// Salvos from a cycle of muzzles: along the owner's facing in landscape, and straight up or down at the target in
// portrait, where the screen is tall. The strafing run sizes its shooting to GetDuration.
class MachineGunAbilityLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    // As planned: extra projectiles make the salvos run on past it.
    float GetDuration() const;
    // Down when the muzzle is above the target, and else up.
    static Vec2 GetVerticalDirection(Vec2 ownerPosition, Vec2 targetPosition);
    static constexpr float DegToRad(float angleDeg) { return angleDeg * 0.017453292f; }

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    Routine DefaultShot(MachineGunShotPart part, Entity owner, Targets targets);
    static Routine SkipShot(const MachineGunShotPart& part);

    std::vector<MachineGunShotPart> _shotParts;
    std::vector<Vec2> _shotOffsets; // x is mirrored by the owner's facing.
    AssetRef<BaseProjectileData> _bulletProjectileData;
};

} // namespace dravelund
