#pragma once

#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/combat/effects/effect_components.h"

namespace dravelund {

class AudioClipData;
class ProjectileData;

// Throws bleeding axes round the owner in turn, each a quarter further round than the last when it throws four. It
// throws only while an enemy is near, though it aims at none.
class WhirlingAxeWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    AssetRef<dravelund::ProjectileData> ProjectileData; // Its template carries a WhirlingAxeProjectileController.
    float DelayBetweenShots = 0.5f;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    void Throw(Entity owner, Vec2 offset, float verticalOffset);

    AssetRef<AudioClipData> _throwAudio;
    AssetRef<AudioClipData> _hitAudio;
    int _projectileCount = 1;
    float _damageTickRate = 0.25f;
    BloodDotEffectComponent _bloodDotModifier;
    bool _bounceOffScreen = false;
    int _bounceCount = 1;
};

// Volleys of shots spread evenly round the owner, counter-clockwise from straight up or from a random turn.
class WesternWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    AssetRef<ProjectileData> WesternWeaponProjectileData; // A plain shot, with no controller to set up.

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    int _directions = 1;
    int _numberOfShots = 1; // Volleys.
    float _delayBetweenShots = 0.1f;
    bool _useRandomOffset = false;
};

} // namespace dravelund
