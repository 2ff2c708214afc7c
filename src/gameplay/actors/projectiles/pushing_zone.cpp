/*
 * Grows a circular push zone from nothing to its finish radius over the shot's whole lifetime,
 * while a visual effect expands over the same time. SetParameters has to run before SetProjectile,
 * which uses the stored radius and force at once.
 */
#include "gameplay/actors/projectiles/pushing_zone.h"

#include "core/ecs/physics/g_zone_entity_component.h"
#include "core/utils/tweens.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/vfx/capture_effects.h"

namespace dravelund {

void PushingZoneProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("gZone", _gZone).Required();
    fields("vfx", _vfx).Required();
}

void PushingZoneProjectileController::SetParameters(float finishRadius, float force) {
    _finishRadius = finishRadius;
    _force = force;
}

void PushingZoneProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    constexpr float PushDuration = 0.4f;
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    _duration = LifetimeLeft();
    _vfx->Initialize(_finishRadius * 2);
    _gZone->SetupGZone(projectileEntity.Get<ProjectileComponent>().ProjectileTeam, _force, PushDuration, Easing::Linear,
                       CollisionType::OnStay);
    _vfx->Expand(_duration);
    // With a finish radius of 4, a progress of 0.25 gives a radius of 1. The clamp keeps the
    // circle within its finish radius.
    StartRoutine(TweenExtensions::Progress(
        _duration, [this](float progress) { SetRadius(_gZone->GZoneColliders(), Clamp01(progress) * _finishRadius); }));
}

} // namespace dravelund
