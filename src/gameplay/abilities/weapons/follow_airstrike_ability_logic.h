#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class AirstrikeProjectileData;

// Calls rockets straight down onto where the owner stands, one after another, each with a mark on the ground: a
// trail of blasts that follows the owner as it moves.
class FollowAirstrikeAbilityLogic : public BaseWeaponLogic {
public:
    static constexpr float FirstDelay = 0.25f;
    static constexpr float DownTime = 1;

    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _duration = 1; // Over which the rockets come down.
    int _spawnCount = 10;
    AssetRef<AirstrikeProjectileData> _airstrikeProjectile;
};

} // namespace dravelund
