/*
 * Three weapons that fire bursts at a list of targets. Their Fire routines share a frame: stop at
 * once without targets, add the owner's extra projectiles to the count, and pause through
 * Survives, which ends the burst when it says no. They differ in the choice of target: the razors
 * go down the list, the storm takes the nearest and then random ones, and the waves take random
 * ones throughout. Aim points come from the list and so may be out of date by the later shots.
 */
#include "gameplay/abilities/weapons/bolt_shooters.h"

#include "core/utils/math_extensions.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_direction.h"
#include "gameplay/actors/projectiles/saint_projectiles.h"
#include "gameplay/actors/projectiles/strikes.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/projectiles/projectile_data.h"
#include "kit/audio/audio_manager.h"

namespace dravelund {

void ChainingRazorWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("razorBallWeaponProjectileData", RazorBallWeaponProjectileData).Required();
    fields("collisionCount", _collisionCount).AtLeast(0);
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", DelayBetweenShots).Positive();
    fields("bloodDotModifier", _bloodDotModifier);
    fields("hitAudio", _hitAudio);
}

Routine ChainingRazorWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    for (int shot = 0, count = _projectileCount + ExtraProjectiles(owner); shot < count; ++shot) {
        // Goes down the list and stays on the last entry when shots outnumber targets: 5 shots at
        // 3 targets take the entries 0, 1, 2, 2, 2.
        const EntityProximityItem target = targets[std::min(shot, targets.Count() - 1)];
        const Entity razor =
            Make(*RazorBallWeaponProjectileData, owner, MuzzleOf(owner, verticalOffset), target.EntityPosition);
        // The razor gets the target entity besides the point it was aimed at. That entity may have
        // died since the list was made.
        razor.Set(ChainingProjectileComponent{.CollisionsCount = _collisionCount, .Target = target.Entity});
        razor.Set(ProjectileBloodDotEffectOnHitComponent{_bloodDotModifier});
        InvokeProjectileCreation(razor);
        razor.Set(HitAudioComponent{_hitAudio});
        if (!co_await Survives(owner, DelayBetweenShots)) co_return;
    }
}

void ElectricStormWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectileCount", _projectileCount).AtLeast(0);
    fields("delayBetweenShots", _delayBetweenShots).Positive();
    fields("projectile", _projectile).Required();
    fields("fireAudio", _fireAudio);
    fields("hitAudio", _hitAudio);
}

void ElectricStormWeaponLogic::OnAbilityEquip(Entity owner, Entity abilityEntity) {
    BaseWeaponLogic::OnAbilityEquip(owner, abilityEntity);
    owner.Get<HasElectricStormAbilityTag>();
}

void ElectricStormWeaponLogic::OnAbilityUnequip(Entity owner) {
    BaseWeaponLogic::OnAbilityUnequip(owner);
    // The tag belongs to the owner and is not counted, so a single unequip takes it off.
    owner.Del<HasElectricStormAbilityTag>();
}

Routine ElectricStormWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    // The first bolt goes off before the count is looked at, so even a count of 0 without extras
    // fires once. A count of 3 gives one bolt at the nearest target and two at random ones.
    ShootAt(owner, targets.Nearest().EntityPosition, verticalOffset);
    for (int shots = 1, count = _projectileCount + ExtraProjectiles(owner); shots < count; ++shots) {
        // The pause comes before each further bolt, so this burst ends with its last shot, while
        // the other two weapons here also wait after theirs.
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
        ShootAt(owner, SampleOne(targets).EntityPosition, verticalOffset);
    }
}

void ElectricStormWeaponLogic::ShootAt(Entity owner, Vec2 target, float verticalOffset) {
    // Taken anew for each bolt, so a moving owner fires from where it is now. The same point
    // serves as the pivot for the aim, the start of the bolt and the place of the sound.
    const Vec2 muzzle = MuzzleOf(owner, verticalOffset);
    const Entity bolt = Launch(*_projectile, owner, muzzle, GetModifiedTargetPosition(owner, muzzle, target));
    if (_fireAudio) AudioManager::PlayAudioClip(_fireAudio, nullptr, ToVector3(muzzle));
    bolt.Set(HitAudioComponent{_hitAudio});
}

void FreezingWavesAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectile", _projectile).Required();
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", _delayBetweenShots).Positive();
    fields("applyFreezeOnHit", _applyFreezeOnHit);
    fields("freezeEffect", _freezeEffect);
}

Routine FreezingWavesAbilityLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    // Each wave draws its own target, so several may go for the same one while another gets none.
    // The count is read once, so extra projectiles gained during the burst wait for the next.
    for (int left = _projectileCount + ExtraProjectiles(owner); left > 0; --left) {
        // The squint pivots on the feet, not on the raised muzzle.
        const Vec2 aim = GetModifiedTargetPosition(owner, PositionOf(owner), SampleOne(targets).EntityPosition);
        const Entity wave = Launch(*_projectile, owner, MuzzleOf(owner, verticalOffset), aim);
        if (_applyFreezeOnHit) wave.Set(ProjectileFreezeOnHitComponent{{_freezeEffect}});
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

} // namespace dravelund
