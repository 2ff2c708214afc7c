/*
 * Runs two area projectiles. The sphere bursts either on contact with another team or when its
 * random delay runs out, and one flag keeps the second trigger from bursting it again. The vortex
 * needs Setup before SetProjectile, which then starts three routines side by side: the pull, the
 * damage ticks and the twist of the picture. The controllers are reused, so each reset clears what
 * the last shot left behind.
 */
#include "gameplay/actors/projectiles/saint_projectiles.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/physics/g_zone_entity_component.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/team.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "gameplay/combat/effects/shield_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/animation/sheet_animation.h"
#include "kit/animation/sheet_animator.h"
#include "kit/vfx/capture_effects.h"

namespace dravelund {
namespace {

constexpr float TwistExpandDuration = 0.5f;
constexpr float TwistShrinkDuration = 1;
constexpr float TwistShrinkLead = 2; // Seconds before its end at which the twist starts to close.

// Tags every live collider whatever its radius, where ProjectileController::SetRadius goes by the
// size of a quadrant cell. The check before Set keeps a collider from being tagged twice.
void SpreadOver(std::span<const Entity> colliders, float radius) {
    for (const Entity collider : colliders) {
        if (collider.IsDead()) continue;
        collider.Get<ColliderComponent>().Radius = radius;
        if (!collider.Has<ExistsInMultipleQuadrantsTag>()) collider.Set(ExistsInMultipleQuadrantsTag{});
    }
}

} // namespace

void SaintSphereProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("explosionDelayNorm", _explosionDelayNorm);
    fields("friction", _friction).Between(0, 1);
    fields("explosionColliderRadius", _explosionColliderRadius).Positive();
    fields("animator", _animator).Required();
    fields.Check([this] { return _explosionDelayNorm.x <= _explosionDelayNorm.y && _explosionDelayNorm.x >= 0; },
                 "explosionDelayNorm goes from the earliest share to the latest");
    // Explode uses _awakeColliders without testing it, so content has to supply it.
    fields.Check([this] { return bool(_awakeColliders); }, "needs awakeColliders");
}

// The clip's length is looked up once and kept, because every shot of this pooled object needs it
// as the time left after the burst.
void SaintSphereProjectileController::Awake() {
    _explosionAnimationDuration = _animator->GetAnimationByName(EXPLOSION_ANIMATION).Duration();
}

void SaintSphereProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    StartRoutine(Drift());
}

void SaintSphereProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    _didExplode = false;
}

Routine SaintSphereProjectileController::Drift() {
    const Entity sphere = ProjectileEntity();
    _animator->SetAnimation(IDLE_ANIMATION);
    sphere.Get<CollisionListenersContainer>().AddEnterListener(this, &SaintSphereProjectileController::OnContact);
    // The share is drawn once, from the lifetime at launch. With the default shares and a lifetime
    // of 4 seconds, the burst comes between 2 and 3 seconds.
    co_await TimeTracker::WaitForSeconds(Random::Range(_explosionDelayNorm.x, _explosionDelayNorm.y) * LifetimeLeft());
    // A contact may have burst the sphere during the wait, or its entity may be gone.
    if (!_didExplode && sphere.IsAlive()) Explode();
}

void SaintSphereProjectileController::OnContact(Entity self, Entity other) {
    // The controller serves many shots, so a contact reported for any entity but the current one
    // is ignored.
    if (_didExplode || self != ProjectileEntity()) return;
    const auto* team = other.IsAlive() ? other.TryGet<TeamComponent>() : nullptr;
    // Something dead, without a team or on the shot's own team does not set it off.
    if (team && team->Team != self.Get<ProjectileComponent>().ProjectileTeam) Explode();
}

void SaintSphereProjectileController::Explode() {
    const Entity sphere = ProjectileEntity();
    _didExplode = true;
    // Replaces whatever lifetime was left, so the entity lasts as long as the explosion clip, even
    // if it burst early.
    SetLifetime(_explosionAnimationDuration);
    sphere.Get<FrictionComponent>().SetValue(_friction);
    SpreadOver(_awakeColliders->ActiveColliders(), _explosionColliderRadius);
    _animator->SetAnimation(EXPLOSION_ANIMATION);
}

void SaintVortexProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("damageZone", _damageZone).Required();
    fields("gZone", _gZone).Required();
    fields("twistEffectController", _twistEffectController).Required();
    fields("applyVertigo", _applyVertigo);
}

void SaintVortexProjectileController::Setup(float damageTickRate, float zoneForce, float duration, float size) {
    _damageTickRate = damageTickRate;
    _zoneForce = zoneForce;
    _duration = duration;
    _size = size;
}

void SaintVortexProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    SetLifetime(_duration);
    projectileEntity.Get<VelocityComponent>().Velocity = {};
    _damageZone->CreateColliders(projectileEntity);
    // Done before DisableColliders below, because the radius goes only to the colliders that
    // ActiveColliders returns.
    SpreadOver(_damageZone->ActiveColliders(), _size);
    StartRoutine(Pull());
    StartRoutine(_damageZone->ColliderOnOffCoroutine(_damageTickRate, _duration));
    _damageZone->DisableColliders();
    StartRoutine(Twist());
}

// A shot may end before Twist reaches its shrink, so the effect is switched off here too. The
// routines are stopped first, so none of them can turn anything on again.
void SaintVortexProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    _twistEffectController->DisableEffect();
    _gZone->GetObject().SetActive(false);
}

Routine SaintVortexProjectileController::Pull() {
    _gZone->GetObject().SetActive(true);
    // The zone opens with no force. The loop below raises it bit by bit.
    _gZone->SetupGZone(ProjectileEntity().Get<ProjectileComponent>().ProjectileTeam, 0, _duration, Easing::None,
                       CollisionType::OnStay);
    if (_applyVertigo) {
        if (const Entity zone = _gZone->GetEntity(); zone.IsAlive()) zone.Set(ApplyVertigoWhenHeroInside{});
    }
    co_await TimeTracker::CoroutineYield();
    SpreadOver(_gZone->GZoneColliders(), _size);
    const float buildUp = _duration * 0.5f;
    // With a duration of 3 and a force of -6, the build-up lasts 1.5 seconds and the force is -3
    // after 0.75. The last value set then stays for the second half. A duration of zero skips the
    // loop, so the division never meets a zero.
    for (float time = 0; time < buildUp; time += Time::Delta()) {
        _gZone->SetForce(_zoneForce * time / buildUp);
        co_await TimeTracker::CoroutineYield();
    }
}

Routine SaintVortexProjectileController::Twist() {
    // With a duration of 5 the shrink starts at 3 seconds and takes 1, so the picture is still
    // again about a second before the vortex ends.
    const float twirl = _duration - TwistShrinkLead;
    _twistEffectController->Expand(_size * 2, TwistExpandDuration, twirl);
    co_await TimeTracker::WaitForSeconds(twirl);
    _twistEffectController->Shrink(TwistShrinkDuration);
}

} // namespace dravelund
