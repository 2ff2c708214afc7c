#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class SpikeHitProjectileData;

// One stab out of the ground in front of the boss.
class SpikeAbilityLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _zoneRadius = 0;
    Vec2 _offset; // x is mirrored by the boss's facing.
    AssetRef<SpikeHitProjectileData> _spikeHitProjectileData;
};

} // namespace dravelund
