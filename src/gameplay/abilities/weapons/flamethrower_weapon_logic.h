#pragma once

#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/combat/effects/effect_modifiers.h"
#include "kit/audio/sound_emitter.h"

namespace dravelund {

class AudioClipData;
class FlamethrowerProjectileData;

// Sprays a stream of short flames for a few seconds: where the hero aims, or at the nearest target.
class FlamethrowerWeaponLogic : public BaseWeaponLogic {
public:
    static constexpr float _speed = 4;        // of a flame, before the owner's own
    static constexpr float _fireRate = 0.08f; // seconds between two flames of a line

    void Describe(Fields& fields) override;

    AssetRef<FlamethrowerProjectileData> FlamethrowerProjectile;

    float Duration() const { return _duration; }
    // A stream along a direction, turned with the owner in local space, with no sound and no targets.
    void ShootInDirection(Entity owner, float verticalOffset, Vec2 direction, bool localSpace);

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    Routine Stream(Entity owner, float verticalOffset, Vec2 direction, bool localSpace);
    Entity Spray(Entity owner, Vec2 from, Vec2 aim, float speed, float lifetime, bool hasColliders);
    float FlameSpeed(Entity owner) const;
    Routine FadeAway(Sound sound) const;

    AssetRef<AudioClipData> _audio;
    float _distance = 2;
    float _duration = 3;
    FireDotModifier _fireDotModifier;
    int _collidersRatio = 3;
};

} // namespace dravelund
