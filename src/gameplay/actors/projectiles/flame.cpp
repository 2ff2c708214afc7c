/*
 * Plays a flame through its start, loop and end animations, fitted to the projectile's lifetime.
 * SetProjectile creates the colliders if Setup asked for them, so Setup has to come first, and
 * then leaves the timing to Burn.
 */
#include "gameplay/actors/projectiles/flame.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/collider_pack.h"
#include "engine/content/fields.h"
#include "kit/animation/sheet_animator.h"

namespace dravelund {

void FlamethrowerProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("colliders", _colliders).Required();
    fields("animator", _animator).Required();
    fields("hasColliders", _hasColliders);
}

void FlamethrowerProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    if (_hasColliders) _colliders->CreateColliders(projectileEntity);
    StartRoutine(Burn());
}

Routine FlamethrowerProjectileController::Burn() {
    const float lifetime = LifetimeLeft();
    const float start = _animator->GetAnimationByName("Start").Duration();
    const float loop = _animator->GetAnimationByName("Loop").Duration();
    const float end = _animator->GetAnimationByName("End").Duration();
    // The loop fills what start and end leave over. With 0.5, 1 and 0.5 s, a lifetime of 3 s burns
    // for 2 s; a lifetime of 1 s is raised to 2 s and burns for one loop of 1 s.
    float burning = lifetime - end - start;
    if (lifetime < start + loop + end) {
        SetLifetime(start + loop + end);
        burning = loop;
    }
    _animator->SetAnimation("Start");
    co_await TimeTracker::WaitForSeconds(start);
    _animator->SetAnimation("Loop");
    co_await TimeTracker::WaitForSeconds(burning);
    _animator->SetAnimation("End");
    co_await TimeTracker::WaitForSeconds(end);
}

} // namespace dravelund
