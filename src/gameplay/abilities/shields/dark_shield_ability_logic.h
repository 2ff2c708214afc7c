#pragma once

#include "engine/base/color.h"
#include "gameplay/abilities/base_ability_logic.h"

namespace dravelund {

class BlackHoleProjectileData;

// Makes its owner invincible for a while inside a black hole that moves with it, tinted, with an afterimage trail.
class DarkShieldAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    Routine Tint(Entity owner) const;

    AssetRef<BlackHoleProjectileData> _blackHoleProjectile;
    float _size = 4;
    float _duration = 10;
    Color _colorChange;
};

} // namespace dravelund
