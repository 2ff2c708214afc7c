#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class PlayerExpandZoneProjectileData;

// Pushes the crowd away from its owner. It gives the hero room after a level-up or a revive: see abilities/push_zone.
class ExpandZoneWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;
    // Nothing for a dead owner.
    void CreateExpandZone(Entity owner);

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _finishRadius = 1;
    float _force = 2;
    AssetRef<PlayerExpandZoneProjectileData> _playerExpandZoneProjectileData;
};

} // namespace dravelund
