/*
 * Two weapons spread shots evenly round the owner: axes thrown one after another, and volleys
 * whose shots all leave together. The axes need a non-empty target list but are not aimed at
 * anyone in it, while the volleys go off without targets. Throw makes each axe itself rather than
 * through Launch, which lets it put the blood effect on before InvokeProjectileCreation.
 */
#include "gameplay/abilities/weapons/slaughterer_weapon_logics.h"

#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/slaughterer_projectiles.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_manager.h"

namespace dravelund {

void WhirlingAxeWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectileData", ProjectileData).Required();
    fields("throwAudio", _throwAudio);
    fields("hitAudio", _hitAudio);
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", DelayBetweenShots).AtLeast(0);
    fields("damageTickRate", _damageTickRate).AtLeast(0);
    fields("bloodDotModifier", _bloodDotModifier);
    fields("bounceOffScreen", _bounceOffScreen);
    fields("bounceCount", _bounceCount).AtLeast(0);
}

Routine WhirlingAxeWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    const int count = _projectileCount + ExtraProjectiles(owner);
    const float step = 360.f / static_cast<float>(count) * Deg2Rad;
    // C++ leaves the order of constructor arguments in parentheses open, so a statement of its own
    // fixes x as the first random draw.
    const auto signX = static_cast<float>(RandomSign());
    Vec2 offset(signX, static_cast<float>(RandomSign()));
    for (int axe = 0; axe < count; ++axe) {
        // The first axe already goes one step on from the drawn diagonal, and the last one comes
        // back to it; with four axes each diagonal gets one.
        offset = RotateVector(offset, step);
        Throw(owner, offset, verticalOffset);
        if (!co_await Survives(owner, DelayBetweenShots)) co_return;
    }
}

void WhirlingAxeWeaponLogic::Throw(Entity owner, Vec2 offset, float verticalOffset) {
    const Vec2 position = PositionOf(owner);
    const float rate = _damageTickRate;
    const Entity axe = ProjectileData->CreateProjectile<WhirlingAxeProjectileController>(
        owner, [rate](WhirlingAxeProjectileController& controller, Entity) { controller.Setup(rate); },
        position + Vec2(0, verticalOffset), position + offset, 1, _baseDamageIncrease);
    axe.Set(ProjectileBloodDotEffectOnHitComponent{{_bloodDotModifier}});
    InvokeProjectileCreation(axe);
    // The hit sound and the bounces go on after the creation is announced, so its listeners do not
    // see them.
    axe.Set(HitAudioComponent{_hitAudio});
    if (_throwAudio) AudioManager::PlayAudioClip(_throwAudio);
    if (_bounceOffScreen) axe.Set(BounceOffScreenComponent{_bounceCount});
}

void WesternWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("westernWeaponProjectileData", WesternWeaponProjectileData).Required();
    fields("directions", _directions).AtLeast(1);
    fields("numberOfShots", _numberOfShots).AtLeast(1);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
    fields("useRandomOffset", _useRandomOffset);
}

Routine WesternWeaponLogic::Fire(Entity owner, Targets, float verticalOffset) {
    for (int volley = 0; volley < _numberOfShots; ++volley) {
        // Asked again for each volley, so extra projectiles gained during the burst count from the
        // next one.
        const int directions = _directions + ExtraProjectiles(owner);
        // Drawn once per volley, so its shots turn together and stay evenly spaced, 45 degrees
        // apart for eight directions. Without the option the first aim point is straight above the
        // owner's position.
        const float turn = _useRandomOffset ? Random::Range(-2 * Pi, 2 * Pi) : 0;
        const float step = 360.f / static_cast<float>(directions) * Deg2Rad;
        const Vec2 position = PositionOf(owner);
        for (int shot = 0; shot < directions; ++shot)
            Launch(*WesternWeaponProjectileData, owner, position + Vec2(0, verticalOffset),
                   position + RotateVector({0, 1}, turn + static_cast<float>(shot) * step));
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

} // namespace dravelund
