/*
 * Throws grenades one by one at evenly spaced points on a circle round the owner. The radius and
 * starting angle come from one random offset per burst, and the circle moves with the owner
 * because its position and velocity are read for each throw. Targets are not needed, and a failed
 * Survives ends the burst.
 */
#include "gameplay/abilities/weapons/phosphorus_grenade_weapon_logic.h"

#include "core/ecs/physics/motion_components.h"
#include "core/ecs/world_space.h"
#include "core/utils/math_extensions.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/phosphorus_grenade.h"

namespace dravelund {

void PhosphorusGrenadeWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectileData", ProjectileData).Required();
    fields("explosionAreaScale", _explosionAreaScale).AtLeast(0.1f);
    fields("duration", _duration).AtLeast(0.1f);
    fields("damageTickRate", _damageTickRate).AtLeast(0.05f);
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0.01f);
    fields("minRange", _minRange).AtLeast(0);
    fields("maxRange", _maxRange).AtLeast(0);
}

Routine PhosphorusGrenadeWeaponLogic::Fire(Entity owner, Targets, float verticalOffset) {
    const int count = _projectileCount + ExtraProjectiles(owner);
    Vec2 offset = RandomSignedOffset(_minRange, _maxRange);
    const float step = 2 * Pi / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Turned before the first throw, so the drawn offset itself comes last: three grenades go
        // 120, 240 and 360 degrees round from it.
        offset = RotateVector(offset, step);
        const auto* velocity = owner.TryGet<VelocityComponent>();
        // Adding the velocity leads the owner by one second of its motion; without the component
        // there is no lead.
        const Vec2 target = PositionOf(owner) + offset + (velocity ? velocity->Velocity : Vec2());
        Launch<PhosphorusGrenadeProjectile>(
            *ProjectileData, owner,
            [&](PhosphorusGrenadeProjectile& controller, Entity entity) {
                controller.SetupGrenade(_explosionAreaScale, _duration, _damageTickRate);
                entity.Del<DestroyOnExitWorldSpaceTag>();
            },
            MuzzleOf(owner, verticalOffset), target, 0);
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

} // namespace dravelund
