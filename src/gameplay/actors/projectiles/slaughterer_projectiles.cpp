/*
 * Both shots hurt in pulses, by running ColliderOnOffCoroutine on their awake colliders at a given
 * tick rate. The ring takes its duration and size from SetupParameters, which has to run before
 * SetProjectile, while the axe pulses for the lifetime its entity has at launch.
 */
#include "gameplay/actors/projectiles/slaughterer_projectiles.h"

#include "core/ecs/physics/collider_pack.h"
#include "engine/content/fields.h"
#include "engine/routines/routine.h"
#include "engine/scene/transform.h"

namespace dravelund {

void MassacreProjectile::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("view", _view).Required();
}

void MassacreProjectile::SetupParameters(float damageTickRate, float duration, float radius) {
    _damageTickRate = damageTickRate;
    _duration = duration;
    _zoneSize = radius;
}

void MassacreProjectile::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // The scale is the ring's diameter: a radius of 3 gives 6, which matches the colliders below.
    _view->SetLocalScale(2 * _zoneSize);
    if (_awakeColliders) {
        SetRadius(_awakeColliders->ActiveColliders(), _zoneSize);
        StartRoutine(_awakeColliders->ColliderOnOffCoroutine(_damageTickRate, _duration));
    }
}

void WhirlingAxeProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // LifetimeLeft reads the entity that the base call stored, so that call has to come first.
    if (_awakeColliders) StartRoutine(_awakeColliders->ColliderOnOffCoroutine(_damageTickRate, LifetimeLeft()));
}

} // namespace dravelund
