/*
 * Holds the tuning of a weapon whose saws circle the owner: the turning speeds and the upgrade's
 * damage are fixed here, the rest is read by Describe.
 */
#pragma once

#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/combat/effects/effect_modifiers.h"

namespace dravelund {

class ChainsawProjectileData;

// Sets saws circling the owner, spread evenly round it.
class ChainsawWeaponLogic : public BaseWeaponLogic {
public:
    static constexpr float PivotSpeed = 50; // degrees a second
    // A full turn takes 0.72 seconds, against 7.2 at the plain speed.
    static constexpr float UpgradedPivotSpeed = 500;
    static constexpr float UpgradedDamage = 1.3f;

    void Describe(Fields& fields) override;

    // The member shares its type's name, so the type needs its namespace here.
    AssetRef<dravelund::ChainsawProjectileData> ChainsawProjectileData;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _radius = 2;
    float _damageTickRate = 0.25f;
    bool _fliesAwayOnEnd = false;
    float _pushForce = 3;
    float _pushDamage = 30;
    int _projectilesCount = 1;
    int _maxProjectiles = 10;
    BloodDotModifier _bloodDotModifier;
};

} // namespace dravelund
