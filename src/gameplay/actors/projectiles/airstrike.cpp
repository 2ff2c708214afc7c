/*
 * Flies a rocket by splines and sets off its blast at the end of the fall. SetProjectile starts
 * the Fly routine, which waits out each leg on game time and then calls Blast. Blast detaches the
 * explosion object and hides the rocket, and ResetProjectile undoes both for the next flight.
 */
#include "gameplay/actors/projectiles/airstrike.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_space.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_manager.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {

void AirstrikeProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("damageCollider", _damageCollider).Required();
    fields("rocketRenderer", _rocketRenderer).Required();
    fields("explosionAnimation", _explosionAnimation).Required();
    fields("explosionAudio", _explosionAudio);
    fields("upTime", _upTime).Positive();
    fields("downTime", _downTime).Positive();
}

void AirstrikeProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // The flight is timed by Fly, so neither a lifetime nor leaving the world's bounds on the
    // climb may end the rocket early. Blast gives it a lifetime again.
    projectileEntity.Del<LifetimeComponent>();
    projectileEntity.Del<DestroyOnExitWorldSpaceTag>();
    StartRoutine(Fly(position, targetPosition));
}

void AirstrikeProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    // Takes back the burst that Blast detached, and centres it on the rocket again.
    _explosionAnimation->SetParent(&GetObject(), false);
    _explosionAnimation->GetTransform().SetLocalPosition({});
    _explosionAnimation->SetActive(false);
    _rocketRenderer->SetEnabled(true);
}

// Fired from (3, 2) at (8, 5), the rocket climbs to (3, 22), is shifted to x = 8 while up there,
// and falls from (8, 22) to (8, 5).
Routine AirstrikeProjectileController::Fly(Vec2 from, Vec2 to) {
    const Entity rocket = ProjectileEntity();
    auto& rotation = rocket.Get<RotationComponent>();
    rotation.SetRadAngle(0);
    Vec2 air(from.x, from.y + AirHeight);
    if (_spawnInAir) {
        rocket.Get<PositionComponent>().SetPosition(air);
        GetTransform().SetPosition2D(air);
    } else {
        AddMoveSplineLerp(rocket, from, air, _upTime);
        co_await TimeTracker::WaitForSeconds(_upTime);
        air.x = to.x;
    }
    // The rocket may have died during the climb, so it is checked before its components are
    // touched.
    if (rocket.IsDead()) co_return;
    rocket.Get<RotationComponent>().SetRadAngle(Pi);
    // Zero counts as an override; only a negative value falls back to the authored time.
    const float down = _overrideDownTime >= 0 ? _overrideDownTime : _downTime;
    AddMoveSplineLerp(rocket, air, to, down);
    co_await TimeTracker::WaitForSeconds(down);
    Blast();
}

// The burst stays upright where it happened, while the rocket is hidden.
void AirstrikeProjectileController::Blast() {
    const Entity rocket = ProjectileEntity();
    if (rocket.IsDead()) return;
    // Leftover splines and velocity would go on moving or turning the rocket while its damage
    // colliders are live.
    rocket.Del<MoveSplineComponent>();
    rocket.Del<RotateSplineComponent>();
    rocket.Get<VelocityComponent>().Velocity = {};
    rocket.Get<RotationComponent>().SetRadAngle(0);
    _explosionAnimation->SetActive(true);
    _damageCollider->CreateColliders(rocket);
    _explosionAnimation->SetParent(nullptr);
    _explosionAnimation->GetTransform().SetLocalAngle(0);
    _rocketRenderer->SetEnabled(false);
    if (_explosionAudio)
        AudioManager::PlayAudioClip(_explosionAudio, nullptr, _explosionAnimation->GetTransform().Position());
    rocket.Set(LifetimeComponent{1});
}

} // namespace dravelund
