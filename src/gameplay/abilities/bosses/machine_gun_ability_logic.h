#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

enum class MachineGunShotType { Default, Skip };

// A salvo, or a pause between two.
struct MachineGunShotPart {
    void Describe(Fields& fields);
    bool IsDefaultType() const { return ShotType == MachineGunShotType::Default; }
    bool IsSkipType() const { return ShotType == MachineGunShotType::Skip; }
    // Throws for a type that is neither.
    float PlannedDuration() const;

    MachineGunShotType ShotType = MachineGunShotType::Default;
    int BulletsCount = 0;
    float DelayBetweenShots = 0; // After each bullet.
    float SpreadAngleDeg = 0;    // The whole width of the random scatter.
    float SkipDuration = 0;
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
    static Task<bool> SkipShot(const MachineGunShotPart& part, Entity owner);

    std::vector<MachineGunShotPart> _shotParts;
    std::vector<Vec2> _shotOffsets; // x is mirrored by the owner's facing.
    AssetRef<BaseProjectileData> _bulletProjectileData;
};

} // namespace dravelund
