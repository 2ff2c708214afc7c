/*
 * Carries a vortex outwards in a spiral round its owner and holds the enemies that enter it.
 * SetProjectile starts three routines side by side, one to let the enemies go, one for the
 * strength of the effect and one for the path, and each takes its timing from the lifetime left at
 * its start. The collision listener fills the list of stopped enemies, and Release empties it,
 * called by the timer or by a reset, whichever comes first.
 */
#include "gameplay/actors/projectiles/woe_vortex.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/easing.h"
#include "core/utils/math_extensions.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/vfx/capture_effects.h"

namespace dravelund {

namespace {

constexpr float PowerFallDuration = 0.9f;

} // namespace

void WoeProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("effect", _effect).Required();
    fields("maxRadius", _maxRadius).AtLeast(0);
    // The effect rises from a power of 1 and falls back to it, so the peak may not lie below.
    fields("maxPower", _maxPower).AtLeast(1);
    fields("rotationSpeed", _rotationSpeed);
}

void WoeProjectileController::Setup(float size) {
    // A reset shrinks it to nothing, and the pool hands it out again.
    _effect->GetObject().GetTransform().SetLocalScale(1);
    _effect->Initialize(size);
}

void WoeProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // The list and the flag are made ready before the listener is added, as Stop reads both.
    _stopped.clear();
    _released = false;
    projectileEntity.Get<CollisionListenersContainer>().AddEnterListener(this, &WoeProjectileController::Stop);
    StartRoutine(Slow());
    StartRoutine(Power());
    StartRoutine(Orbit(projectileEntity.Get<ProjectileComponent>().ProjectileOwner));
}

void WoeProjectileController::ResetProjectile() {
    // A vortex that went before its time still owes the enemies it stopped their speed.
    Release();
    ProjectileController::ResetProjectile();
    _effect->GetObject().GetTransform().SetLocalScale(0);
}

void WoeProjectileController::Stop(Entity, Entity other) {
    // After the release nothing may be stopped, since no one would set it moving again.
    if (_released || other.Has<BossTag>() || other.Has<PlayerTag>()) return;
    auto* speed = other.TryGet<SpeedComponent>();
    if (!speed) return;
    speed->Multiplier = 0;
    _stopped.push_back(other);
}

void WoeProjectileController::Release() {
    // The flag starts as true, so a reset before the first shot does nothing here.
    if (_released) return;
    _released = true;
    // Enemies may have died while they were held. An entity listed twice does no harm, as it gets
    // the same value again.
    for (Entity entity : _stopped)
        if (auto* speed = entity.IsAlive() ? entity.TryGet<SpeedComponent>() : nullptr) speed->Multiplier = 1;
    _stopped.clear();
}

Routine WoeProjectileController::Slow() {
    // A vortex of 6 seconds lets go after 5.
    co_await engine::WaitForSeconds(LifetimeLeft() - ReleaseLead);
    Release();
}

Routine WoeProjectileController::Power() {
    // Read once, because the time left shrinks while the routine waits.
    const float lifetime = LifetimeLeft();
    co_await _effect->PowerEffectCoroutine(1, _maxPower, lifetime * 0.5f);
    // With a lifetime of 6 the power rises for 3 seconds, holds for 2 and falls for 0.9, which
    // ends just before the vortex does.
    co_await TimeTracker::WaitForSeconds(lifetime * 0.5f - 1);
    co_await _effect->PowerEffectCoroutine(_maxPower, 1, PowerFallDuration);
}

// Follows the owner while it lives. A clone that expires leaves the vortex where it is, its other routines going on.
Routine WoeProjectileController::Orbit(Entity owner) {
    const float duration = LifetimeLeft();
    float angle = 0;
    for (float time = 0; time < duration && owner.IsAlive() && ProjectileEntity().IsAlive();) {
        const Vec2 centre = owner.Get<PositionComponent>().Position();
        // The reach grows from the owner to _maxRadius over the lifetime, which turns the circle
        // into a spiral.
        const float reach = EasingFunctions::DefaultEasing(time / duration) * _maxRadius;
        // Starts straight above the owner and is turned by the angle, kept in degrees and
        // converted here. At 60 degrees a second, 6 seconds make one full turn.
        const Vec2 point = RotatePointAround(centre + Vec2(0, reach), centre, angle * Deg2Rad);
        ProjectileEntity().Get<PositionComponent>().SetPosition(point);
        angle += _rotationSpeed * Time::Delta();
        co_await TimeTracker::CoroutineYield();
        time += Time::Delta();
    }
}

} // namespace dravelund
