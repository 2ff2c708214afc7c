/*
 * Runs three projectiles built around a force zone: a black hole that pulls and then pushes, a
 * drifting spiral, and a bomb that opens when an enemy touches it. SetProjectile starts routines
 * that time the force, the damage and the visuals separately, so they agree only because their
 * durations come from the same values. The spiral and the bomb take their force, size and tick
 * rate from their setup methods, which must run before SetProjectile. Both switch their zone
 * object on when it opens and off in ResetProjectile.
 */
#include "gameplay/actors/projectiles/gravity_zones.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/physics/g_zone_entity_component.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/utils/tweens.h"
#include "engine/content/fields.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/animation/sheet_animation.h"
#include "kit/animation/sheet_animator.h"
#include "kit/camera/camera_shaker.h"
#include "kit/vfx/capture_effects.h"

namespace dravelund {
namespace {

constexpr float BlackHoleZoneDuration = 0.3f;
constexpr float VoidZonePullDuration = 0.1f;
constexpr float BombGlideDuration = 1; // Spread over both points, so the glide takes half of it.

void Shake(const AssetRef<CameraShakingConfig>& config, Entity inWorldOf) {
    Globals<ShakeCameraEvent>::Publish(inWorldOf.World(), {config});
}

TeamEnum TeamOf(Entity projectile) {
    return projectile.Get<ProjectileComponent>().ProjectileTeam;
}

} // namespace

void BlackHoleProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("effect", _effect).Required();
    fields("pullIn", _pullIn);
    fields("pushOut", _pushOut);
    fields("cameraShakingConfig", _cameraShakingConfig).Required();
    fields("maxPower", _maxPower).AtLeast(1);
    fields("explosionDelay", _explosionDelay).AtLeast(0);
}

void BlackHoleProjectileController::Setup(float size) {
    _effect->Initialize(size);
}

void BlackHoleProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    const Entity owner = projectileEntity.Get<ProjectileComponent>().ProjectileOwner;
    // The owner may already be gone when the projectile starts, so the team kept on the projectile
    // stands in. The result is passed on by value, and pull and push use the same team even if the
    // owner dies in between.
    const TeamEnum team = owner.IsAlive() ? owner.Get<TeamComponent>().Team : TeamOf(projectileEntity);
    // Read once and given to both routines, so that force and visuals turn at the same moment.
    // With 4 s and the default delay, the pull lasts 3.65 s and the push begins 0.35 s before the
    // end.
    const float lifetime = LifetimeLeft();
    StartRoutine(ControlZone(team, lifetime));
    StartRoutine(Power(lifetime));
}

Routine BlackHoleProjectileController::ControlZone(TeamEnum team, float lifetime) {
    const Entity hole = ProjectileEntity();
    hole.Set(GZoneComponent{_pullIn, Easing::None, BlackHoleZoneDuration, team, CollisionType::OnStay});
    co_await TimeTracker::WaitForSeconds(lifetime - _explosionDelay);
    if (hole.IsDead()) co_return;
    Shake(_cameraShakingConfig, hole);
    // The push acts on entering, and those already caught are recorded as touching. Emptying the
    // record lets them count as entering again; without it the push would miss them.
    hole.Get<CollisionContainer>().Clear();
    hole.Set(GZoneComponent{_pushOut, Easing::None, BlackHoleZoneDuration, team, CollisionType::OnEnter});
}

// Follows ControlZone's timing: the power climbs to its peak while the hole pulls and falls back
// to 1 during the push.
Routine BlackHoleProjectileController::Power(float lifetime) {
    co_await _effect->PowerEffectCoroutine(1, _maxPower, lifetime - _explosionDelay);
    co_await _effect->PowerEffectCoroutine(_maxPower, 1, _explosionDelay);
}

void VoidSpiralController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("damageZone", _damageZone).Required();
    fields("gZone", _gZone).Required();
    fields("animator", _animator).Required();
    fields("beamAnimator", _beamAnimator).Required();
    fields("appearAnimation", _appearAnimation).Required();
    fields("idleAnimation", _idleAnimation).Required();
    fields("disappearAnimation", _disappearAnimation).Required();
    fields("beamAnimation", _beamAnimation).Required();
}

void VoidSpiralController::SetupVoidSpiral(float damageTickRate, float zoneForce, float zoneRadius) {
    _damageTickRate = damageTickRate;
    _zoneForce = zoneForce;
    _zoneRadius = zoneRadius;
}

void VoidSpiralController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    StartRoutine(Zone());
    StartRoutine(Beam());
    StartRoutine(Animate());
}

void VoidSpiralController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    _gZone->GetObject().SetActive(false);
    // The reset may come in the middle of a flash, which would otherwise remain on the reused
    // spiral.
    _beamAnimator->ResetSprite();
}

Routine VoidSpiralController::Zone() {
    _gZone->GetObject().SetActive(true);
    const float duration = LifetimeLeft();
    _gZone->SetupGZone(TeamOf(ProjectileEntity()), _zoneForce, duration, Easing::None, CollisionType::OnStay);
    SetRadius(_gZone->GZoneColliders(), _zoneRadius);
    _damageZone->CreateColliders(ProjectileEntity());
    // ActiveColliders is read after CreateColliders, so the radius reaches the colliders just
    // made. Pull and damage share one radius.
    SetRadius(_damageZone->ActiveColliders(), _zoneRadius);
    co_await _damageZone->ColliderOnOffCoroutine(_damageTickRate, duration);
}

Routine VoidSpiralController::Beam() {
    // The wait comes first, so there is no flash at the start: a spiral that lives 7 s flashes at
    // 3 s and 6 s. The loop has no end of its own and lasts as long as the routine is kept
    // running.
    for (;;) {
        co_await TimeTracker::WaitForSeconds(BeamPeriod);
        _beamAnimator->SetAnimation(_beamAnimation->Animation());
        // The same animation is set every time, so the restart makes sure that it plays from its
        // beginning.
        _beamAnimator->Restart();
    }
}

Routine VoidSpiralController::Animate() {
    const float appear = _appearAnimation->Animation().Duration();
    const float disappear = _disappearAnimation->Animation().Duration();
    _animator->SetAnimation(_appearAnimation->Animation());
    co_await TimeTracker::WaitForSeconds(appear);
    _animator->SetAnimation(_idleAnimation->Animation());
    co_await TimeTracker::WaitForSeconds(LifetimeLeft() - appear - disappear);
    _animator->SetAnimation(_disappearAnimation->Animation());
}

void VoidZoneProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("triggerZone", _triggerZone).Required();
    fields("damageZone", _damageZone).Required();
    fields("viewAnimator", _viewAnimator).Required();
    fields("twistEffectController", _twistEffectController).Required();
    fields("gZone", _gZone).Required();
    fields("triggerOnSpawn", _triggerOnSpawn);
    fields("cameraShakingConfig", _cameraShakingConfig).Required();
}

void VoidZoneProjectileController::SetupVoidBomb(float damageTickRate, float zoneForce, float zoneLifetime,
                                                 float zoneSize, float triggerZoneSize) {
    _damageTickRate = damageTickRate;
    _zoneForce = zoneForce;
    _zoneLifetime = zoneLifetime;
    _zoneSize = zoneSize;
    _triggerZoneSize = triggerZoneSize;
    _twistEffectController->DisableEffect();
}

void VoidZoneProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    _opened = false;
    // The spline alone moves the bomb; a velocity left in place would push it off that path.
    projectileEntity.Get<VelocityComponent>().Velocity = {};
    AddMoveSplineComponent(projectileEntity, {position, targetPosition}, BombGlideDuration);
    _viewAnimator->SetAnimation("Idle");
    // A placeholder long enough for the bomb to lie in wait. OpenZone replaces it with the zone's
    // real lifetime.
    SetLifetime(ArmedLifetime);
    if (_triggerOnSpawn) {
        // No trigger is made in this case, and the zone opens at once, while the bomb is still
        // gliding.
        _opened = true;
        StartRoutine(OpenZone());
    } else {
        CreateTrigger();
    }
}

void VoidZoneProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    _gZone->GetObject().SetActive(false);
}

// The trigger is an entity of its own, so its contacts are heard apart from those of the damage
// colliders, which belong to the bomb. It takes the bomb's position before it is attached.
void VoidZoneProjectileController::CreateTrigger() {
    _triggerZoneEntity = EntityFactory::CreateEmptyEntity();
    _triggerZoneEntity.Set(ProjectileEntity().Get<PositionComponent>());
    SetParent(_triggerZoneEntity, ProjectileEntity());
    _triggerZone->CreateColliders(_triggerZoneEntity);
    SetRadius(_triggerZone->ActiveColliders(), _triggerZoneSize);
    _triggerZoneEntity.Get<CollisionListenersContainer>().AddEnterListener(this,
                                                                           &VoidZoneProjectileController::OnTrigger);
}

void VoidZoneProjectileController::OnTrigger(Entity, Entity other) {
    const Entity bomb = ProjectileEntity();
    // A bomb that still has its spline is gliding and can't be set off yet.
    if (_opened || bomb.IsDead() || bomb.Has<MoveSplineComponent>() || _triggerZoneEntity.IsDead()) return;
    const auto* team = other.TryGet<TeamComponent>();
    // Things without a team, and the bomb's own side, leave it armed.
    if (!team || team->Team == TeamOf(bomb)) return;
    _opened = true;
    Shake(_cameraShakingConfig, bomb);
    Globals<DestroyEntityEvent>::PublishDelayed(_triggerZoneEntity);
    StartRoutine(OpenZone());
}

Routine VoidZoneProjectileController::OpenZone() {
    const float in = _viewAnimator->SetAnimationAndGetDuration("In");
    // _zoneSize is a radius and the effect is given twice that: a zone of 3 gets 6. The last
    // argument covers the growth as well as the lifetime, so 5 s become 5.5 s.
    _twistEffectController->Expand(_zoneSize * 2, _expandDuration, _zoneLifetime + _expandDuration);
    // The animator and delay are parameters, not captures: a coroutine copies its parameters into
    // its frame, while captures would vanish with the temporary lambda at the first wait.
    StartRoutine([](Ref<SheetAnimator> animator, float delay) -> Routine {
        co_await TimeTracker::WaitForSeconds(delay);
        animator->SetAnimation("Loop");
    }(_viewAnimator, in));
    _gZone->GetObject().SetActive(true);
    _gZone->SetupGZone(TeamOf(ProjectileEntity()), _zoneForce, VoidZonePullDuration, Easing::None,
                       CollisionType::OnStay);
    // The pull is already active while its radius grows from 0. Damage waits until the zone has
    // its full size.
    co_await TweenExtensions::Progress(
        _expandDuration, [this](float progress) { SetRadius(_gZone->GZoneColliders(), _zoneSize * progress); });
    SetLifetime(_zoneLifetime);
    // Starts the shrinking so that it ends with the lifetime: of 5 s, 4.5 s pass first and the
    // last 0.5 s close the zone. The lifetime must be at least _expandDuration for this to fit.
    StartRoutine(Shrink(_zoneLifetime - _expandDuration));
    _damageZone->CreateColliders(ProjectileEntity());
    SetRadius(_damageZone->ActiveColliders(), _zoneSize);
    co_await _damageZone->ColliderOnOffCoroutine(_damageTickRate, _zoneLifetime);
}

Routine VoidZoneProjectileController::Shrink(float delay) {
    co_await TimeTracker::WaitForSeconds(delay);
    _viewAnimator->SetAnimation("Out");
    _twistEffectController->Shrink(_expandDuration);
}

} // namespace dravelund
