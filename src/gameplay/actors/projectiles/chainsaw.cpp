/*
 * Runs a saw as two routines side by side: SawView scales the picture in and out, while Saw
 * switches the colliders in ticks. A saw that is to be flung runs FlyAway instead of plain Saw; it
 * cuts in ticks until the flight time is left, then leaves its pivot. Setup must come before
 * SetProjectile, which chooses between them.
 */
#include "gameplay/actors/projectiles/chainsaw.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "core/utils/tweens.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "gameplay/combat/projectiles/projectile_components.h"

namespace dravelund {

namespace {

constexpr float GrowTime = 0.1f;
constexpr float PushFade = 0.3f;

// Over `duration` seconds of unpaused frames, as the saw's scale.
Routine Scale(Ref<Transform> saw, float duration, bool grow) {
    for (float time = 0; time < duration; time += Time::Delta()) {
        const float progress = Clamp01(time / duration);
        saw->SetLocalScale(grow ? progress : 1 - progress);
        co_await TimeTracker::CoroutineYield();
    }
    // The loop stops short of the end: with a duration of 0.1 and frames of 0.04 it shows 0, 0.4
    // and 0.8. This sets the exact last value.
    saw->SetLocalScale(grow ? 1.f : 0.f);
}

} // namespace

void ChainsawProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("saw", _saw).Required();
    fields.Check([this] { return bool(_awakeColliders); }, "needs awakeColliders");
}

void ChainsawProjectileController::Setup(float damageTickRate, bool fliesAwayOnEnd, float pushForce, float pushDamage) {
    _damageTickRate = damageTickRate;
    _fliesAwayOnEnd = fliesAwayOnEnd;
    _pushForce = pushForce;
    _pushDamage = pushDamage;
}

void ChainsawProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    StartRoutine(SawView());
    StartRoutine(_fliesAwayOnEnd ? FlyAway() : Saw(LifetimeLeft()));
}

void ChainsawProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    // SawView leaves the saw at scale 0, so a reused one would start out unseen.
    _saw->SetLocalScale(1);
    _saw->SetLocalPosition({});
}

Routine ChainsawProjectileController::SawView() {
    co_await Scale(_saw, GrowTime, true);
    // Two grow times are held back, so that the shrinking is done by the time the lifetime ends.
    co_await TimeTracker::WaitForSeconds(LifetimeLeft() - 2 * GrowTime);
    co_await Scale(_saw, GrowTime, false);
}

Routine ChainsawProjectileController::Saw(float duration) {
    co_await _awakeColliders->ColliderOnOffCoroutine(_damageTickRate, duration);
    _saw->SetLocalPosition({});
}

// Straight out from the pivot that it circled, and on its own from then on.
Routine ChainsawProjectileController::FlyAway() {
    // A life of 6 gives 3.5 seconds of circling and 2.5 of flight.
    co_await Saw(LifetimeLeft() - FlightTime);
    const Entity saw = ProjectileEntity();
    if (saw.IsDead()) co_return;
    const auto* pivot = saw.TryGet<ChildComponent>();
    const Vec2 position = saw.Get<PositionComponent>().Position();
    // With no living pivot the centre is the saw's own position, so the direction is zero and the
    // saw stays where it is. With the pivot at (0, 0), a saw at (3, 4) and a force of 10, the
    // velocity is (6, 8).
    const Vec2 centre = pivot && pivot->Parent.IsAlive() ? pivot->Parent.Get<PositionComponent>().Position() : position;
    const Vec2 outwards = UnitOrZero(position - centre);
    saw.Get<VelocityComponent>().Velocity = outwards * _pushForce;
    saw.Get<DamageComponent>().SetDamage(_pushDamage);
    saw.Set(GZoneComponent{_pushForce, Easing::Linear, PushFade, saw.Get<ProjectileComponent>().ProjectileTeam,
                           CollisionType::OnEnter});
    // The ticking may have left the colliders off, and the flight needs them on throughout.
    _awakeColliders->EnableColliders();
    if (pivot) RemoveParent(saw);
}

} // namespace dravelund
