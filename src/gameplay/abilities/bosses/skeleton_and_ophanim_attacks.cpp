/*
 * Holds two boss abilities: one drops freezing clocks around a target, the other makes its owner
 * vanish and reappear near one. The clocks follow the nearest target as it moves, choosing a
 * landing point for each drop. The teleport instead keeps the position it was given when it began,
 * and moves the owner between two animations while its character animator is off.
 */
#include "gameplay/abilities/bosses/skeleton_and_ophanim_attacks.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/team.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/falling_projectiles.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/sheet_animation.h"
#include "kit/camera/camera_shaker.h"

namespace dravelund {

void FallingClockAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectileCount", _projectileCount).AtLeast(0);
    // Used as the seconds between clocks, not as a frequency: 0.5 drops two a second.
    fields("spawnRate", _spawnRate).AtLeast(0);
    fields("spawnRadius", _spawnRadius).AtLeast(0);
    fields("freezeEffectComponent", _freezeEffectComponent);
    fields("fallingObjectProjectileData", _fallingObjectProjectileData).Required();
}

Routine FallingClockAbilityLogic::Fire(Entity owner, Targets targets, float) {
    if (targets.IsEmpty()) co_return;
    const Entity target = targets.Nearest().Entity;
    const int count = _projectileCount + ExtraProjectilesRounded(owner);
    const FreezeEffectComponent freeze = _freezeEffectComponent;
    const auto setup = [freeze](FallingClockProjectileController& clock, Entity) { clock.Setup(freeze); };
    for (int i = 0; i < count; ++i) {
        // Checked on every pass, since either may die during the wait and the target's position is
        // read next.
        if (target.IsDead() || owner.IsDead()) co_return;
        // Taken from where the target stands now. A radius of 3 lands the clock at most 3 away,
        // and a radius of 0 right on the target.
        const Vec2 landing = PositionOf(target) + Random::InsideUnitCircle() * _spawnRadius;
        const Entity clock = _fallingObjectProjectileData->CreateProjectile<FallingClockProjectileController>(
            owner, setup, landing, landing, 1, _baseDamageIncrease);
        // The team is set before the creation is announced, so that whoever handles the
        // announcement finds the clock already neutral.
        clock.Set(TeamComponent{TeamEnum::Neutral});
        InvokeProjectileCreation(clock);
        co_await TimeTracker::TaskWaitForSeconds(_spawnRate);
    }
}

void OphanimTeleportAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("teleportationRange", _teleportationRange).AtLeast(0);
    fields("teleportInAnimation", _teleportInAnimation).Required();
    fields("teleportOutAnimation", _teleportOutAnimation).Required();
    fields("cameraShakeOnTeleport", _cameraShakeOnTeleport);
}

void OphanimTeleportAbilityLogic::Execute(Entity owner, Targets targets) {
    if (owner.IsDead() || targets.IsEmpty()) return;
    // The teleport runs on as its own routine, so Execute returns before the owner has moved.
    Start(owner.World(), Teleport(owner, targets.Nearest().EntityPosition));
}

// A boss that dies while it vanishes keeps its animator off: it is a corpse by then.
Routine OphanimTeleportAbilityLogic::Teleport(Entity owner, Vec2 heroPosition) const {
    owner.Get<CharacterAnimatorComponent>().Enabled = false;
    // The "in" animation plays at the old place as the owner vanishes, and the "out" one at the
    // new place.
    SwitchCurrentAnimation(owner.Get<SheetAnimationComponent>(), _teleportInAnimation);
    co_await TimeTracker::TaskWaitForSeconds(_teleportInAnimation->Animation().Duration());
    if (owner.IsDead()) co_return;
    // The move waits for the first animation's full length, so the jump falls between the two.
    owner.Get<PositionComponent>().SetPosition(RandomOffset(heroPosition, _teleportationRange));
    SwitchCurrentAnimation(owner.Get<SheetAnimationComponent>(), _teleportOutAnimation);
    // The shake is optional, and without one set nothing is published.
    if (_cameraShakeOnTeleport) Globals<ShakeCameraEvent>::Publish(owner.World(), {_cameraShakeOnTeleport});
    co_await TimeTracker::TaskWaitForSeconds(_teleportOutAnimation->Animation().Duration());
    // Death during the second animation also leaves the animator off.
    if (owner.IsAlive()) owner.Get<CharacterAnimatorComponent>().Enabled = true;
}

} // namespace dravelund
