/*
 * Holds what the projectile kinds share: it remembers the current shot's entity, gives it its
 * colliders, and reads or resets its remaining lifetime. SetProjectile has to come first for each
 * shot, since the lifetime methods work on the entity it stores.
 */
#include "gameplay/actors/projectiles/projectile_controller.h"

#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/quadrant_system.h"
#include "engine/scene/template.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {

void ProjectileController::Describe(Fields& fields) {
    if (_showAwakeColliders()) fields("awakeColliders", _awakeColliders);
}

void ProjectileController::SetProjectile(Entity projectileEntity, Vec2, Vec2) {
    _projectileEntity = projectileEntity;
    // A kind without awake colliders leaves this empty and builds its own when it needs them.
    if (_awakeColliders) _awakeColliders->CreateColliders(projectileEntity);
}

// Unlike SetLifetime this makes no check for a dead entity, so call it while the shot is alive.
float ProjectileController::LifetimeLeft() const {
    return _projectileEntity.Get<LifetimeComponent>().Lifetime;
}

void ProjectileController::SetLifetime(float seconds) const {
    if (_projectileEntity.IsAlive()) _projectileEntity.Set(LifetimeComponent{seconds});
}

void ProjectileController::SetRadius(std::span<const Entity> colliders, float radius) {
    for (Entity collider : colliders) {
        if (collider.IsDead()) continue;
        collider.Get<ColliderComponent>().Radius = radius;
        // Or a zone that was born small would miss whatever stands in the next quadrant.
        if (radius >= QuadrantSystem::QuadrantCellSize / 2) collider.Get<ExistsInMultipleQuadrantsTag>();
    }
}

} // namespace dravelund
