#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

#include <functional>

namespace dravelund {

class SoundWavePartProjectileData;

// What the attacks that lay lines of small sound zones share: each zone pulls with `gForce` towards where the boss
// stood when the line began.
class SoundZoneLinesLogic : public BaseWeaponLogic {
protected:
    // Makes a zone at rest at `at`, pulling towards `ownerPosition`.
    using ZoneMaker = std::function<void(Vec2 at, Vec2 ownerPosition)>;

    // `zones` zones from `start` towards `target`, `spacing` apart and the first one `spacing` out, with `delay`
    // after each. Where the boss stands as the line begins is what each zone pulls towards.
    static Routine LayLine(Entity owner, Vec2 start, Vec2 target, int zones, float spacing, float delay,
                           ZoneMaker create);
    // A zone of the line, set up and announced.
    Entity LaunchZone(SoundWavePartProjectileData& zone, Entity owner, Vec2 startPosition, Vec2 targetPosition,
                      float zoneRadius, Vec2 ownerPosition, float gForce);
};

// Fans of lines of small zones that grow out from the boss, from the one at the hero outwards.
class SoundWavePartWeaponLogic : public SoundZoneLinesLogic {
public:
    struct ShotPartData {
        void Describe(Fields& fields);

        float SpreadAngleDeg = 30;
        int BulletsCount = 1;
        float DelayBetweenShots = 0.1f; // After the middle line, and after each pair.
    };

    void Describe(Fields& fields) override;

    Routine ShootQueueFromCenterToOutwards(int bulletsCount, Entity owner, float verticalOffset, float angleStep,
                                           Vec2 partShotDirection, float delayBeforeShoot);
    // Runs on its own, while the fan goes on.
    Routine ShootLine(Entity owner, Vec2 startPosition, Vec2 targetPosition);
    void CreateProjectile(Entity owner, Vec2 startPosition, Vec2 targetPosition, Vec2 ownerPosition);

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _zoneRadius = 1;
    std::vector<ShotPartData> _shots;
    float _delayBetweenShots = 0;
    float _shootLineDelay = 0;
    float _shootLineDistance = 0;
    float _moveDistance = 0;
    float _gForce = 0;
    AssetRef<SoundWavePartProjectileData> _soundWavePartProjectileData;
};

// A fan of lines of the same zones that start far out and grow in towards the boss, the outer lines first.
class SoundFlowWeaponLogic : public SoundZoneLinesLogic {
public:
    void Describe(Fields& fields) override;

    Routine ShootQueueFromOutwardsToCenter(int bulletsCount, Entity owner, float verticalOffset, float angleStep,
                                           Vec2 partShotDirection, float delayBeforeShoot);
    // Runs on its own, while the fan goes on.
    Routine CreateLine(Entity owner, Vec2 startPosition, Vec2 targetPosition);
    // Kept when it lies outside the world's space around the hero, as the lines start far out.
    void CreateProjectile(Entity owner, Vec2 startPosition, Vec2 ownerPosition);

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _zoneRadius = 1;
    int _projectilesCount = 0;
    float _delayBetweenShots = 0;
    float _spreadAngleDeg = 0;
    float _stopDistanceToCharacter = 4;
    float _distanceToOwner = 0;
    float _shootLineDelay = 0;
    float _shootLineDistance = 0;
    float _gForce = 0;
    AssetRef<SoundWavePartProjectileData> _soundWavePartProjectileData;
};

} // namespace dravelund
