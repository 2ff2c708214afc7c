#pragma once

#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/combat/effects/effect_components.h"

namespace dravelund {

class ColdEmbraceWaveProjectileData;

// Releases one ring of cold from where its owner stands. It needs no targets.
class ColdEmbraceWaveWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _range = 3; // The ring ends this wide, so it reaches half as far.
    bool _applyFreezeOnHit = false;
    FreezeEffectComponent _freezeEffect;
    AssetRef<ColdEmbraceWaveProjectileData> _projectile;
};

} // namespace dravelund
