#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class SoundWavePartProjectileData;

// What the attacks that lay lines of small sound zones share: each zone pulls with `gForce` towards where the boss
// stood when the line began.
class SoundZoneLinesLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

protected:
    // `zones` zones from `start` towards `target`, a line step apart and the first a step out, with the line's delay
    // between them. A zone that outlives the world is kept when it leaves the world's space.
    Routine LayLine(Entity owner, Vec2 start, Vec2 target, int zones, bool outlivesTheWorld);
    float LineStep() const { return _shootLineDistance; }

private:
    float _zoneRadius = 1;
    float _shootLineDelay = 0;
    float _shootLineDistance = 0;
    float _gForce = 0;
    AssetRef<SoundWavePartProjectileData> _soundWavePartProjectileData;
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

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    Routine ShootQueueFromCenterToOutwards(int bulletsCount, Entity owner, float verticalOffset, float angleStep,
                                           Vec2 partShotDirection, float delayBeforeShoot);
    Routine ShootLine(Entity owner, Vec2 startPosition, Vec2 targetPosition);

    std::vector<ShotPartData> _shots;
    float _delayBetweenShots = 0;
    float _moveDistance = 0;
};

// A fan of lines of the same zones that start far out and grow in towards the boss, the outer lines first.
class SoundFlowWeaponLogic : public SoundZoneLinesLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    Routine ShootQueueFromOutwardsToCenter(int bulletsCount, Entity owner, float verticalOffset, float angleStep,
                                           Vec2 partShotDirection, float delayBeforeShoot);
    Routine CreateLine(Entity owner, Vec2 startPosition, Vec2 targetPosition);

    int _projectilesCount = 0;
    float _delayBetweenShots = 0;
    float _spreadAngleDeg = 0;
    float _stopDistanceToCharacter = 4;
    float _distanceToOwner = 0;
};

} // namespace dravelund
