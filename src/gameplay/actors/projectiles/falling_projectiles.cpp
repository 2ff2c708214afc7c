/*
 * Drops things from above onto a point: an object announced by a mark on the ground, a clock that
 * bursts after landing, and a missile. SetProjectile starts routines that run side by side and
 * stay in step through shared durations, not by signalling one another. A move spline brings the
 * entity down while FallingShadow slides the shadow to the same point. The object's Shot ends by
 * starting the virtual HandleLandingEffectsCoroutine, to which the clock adds its own phases,
 * while the missile fixes its lifetime at the start and raises OnLand. The clock needs Setup
 * before it lands.
 */
#include "gameplay/actors/projectiles/falling_projectiles.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/ecs/world_space.h"
#include "core/events/globals.h"
#include "core/utils/sampling.h"
#include "core/utils/tweens.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/animation/sheet_animator.h"
#include "kit/camera/camera_shaker.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/view/entity_factory_extensions.h"

namespace dravelund {

namespace {

// The shadow of a fall grows and slides along an ease-out curve, on the run's clock.
Routine FallingShadow(SpriteRenderer& shadow, Vec2 start, Vec2 finish, float duration, Vec3 startSize,
                      Vec3 finishSize) {
    Transform& transform = shadow.GetTransform();
    for (float t = 0; t < duration; t += Time::Delta()) {
        const float left = 1 - t / duration;
        // Halfway through the time, left is 0.5 and s is 1 - 0.25 = 0.75, so the shadow has
        // already covered three quarters of its way and of its growth.
        const float s = 1 - left * left;
        transform.SetPosition2D(start + (finish - start) * s);
        transform.SetLocalScale(startSize + (finishSize - startSize) * Clamp01(s));
        co_await TimeTracker::CoroutineYield();
    }
    // The loop ends as soon as t reaches duration, so the shadow is not placed exactly at finish;
    // it disappears at the landing instead.
    shadow.SetEnabled(false);
}

} // namespace

void FallingObjectProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("landingDurationTime", _landingDurationTime).Positive();
    fields("offset", _offset);
    fields("startShadowSize", _startShadowSize);
    fields("finisShadowSize", _finisShadowSize);
    fields("cameraShakingConfig", _cameraShakingConfig).Required();
    fields("dimInDuration", _dimInDuration).AtLeast(0);
    fields("aimDelay", _aimDelay).AtLeast(0);
    fields("dimOutDuration", _dimOutDuration).AtLeast(0);
    fields("shadowSpriteRenderer", _shadowSpriteRenderer).Required();
    fields("groundAimSpriteRenderer", _groundAimSpriteRenderer).Required();
    fields("fallingObject", _fallingObject).Required();
    fields("damageCollider", _damageCollider).Required();
    // Optional, unlike the references above, so each use below tests it for null first.
    fields("staticCollider", _staticCollider);
}

void FallingObjectProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    StartRoutine(Shot(position, targetPosition));
}

Routine FallingObjectProjectileController::Shot(Vec2 start, Vec2 target) {
    const Entity entity = ProjectileEntity();
    _fallingObject->SetEnabled(false);
    _shadowSpriteRenderer->SetEnabled(false);
    // From now on it neither flies nor expires: it stays where it lands until something else destroys it.
    entity.Del<LifetimeComponent>();
    entity.Del<StopLifetimeTickInsideFOVComponent>();
    entity.Del<VelocityComponent>();
    entity.Del<DestroyOnExitWorldSpaceTag>();

    StartRoutine(GroundMarker(target));
    co_await engine::WaitForSeconds(_dimInDuration + _aimDelay);
    // The entity may have died during the wait, and the steps below would then add components to a
    // dead one.
    if (entity.IsDead()) co_return;

    _fallingObject->SetEnabled(true);
    const Vec2 top = target + _offset;
    AddMoveSplineComponent(entity, {top, target}, std::vector{0.f, _landingDurationTime});
    PlaceWithTransform(entity, top, GetObject().GetTransform());
    _shadowSpriteRenderer->SetEnabled(true);
    // The shadow starts level with start but shifted sideways like the object. With start and
    // target both at (4, 2) and an offset of (3, 10), the object falls from (7, 12) and the shadow
    // slides from (7, 2) to (4, 2).
    StartRoutine(FallingShadow(*_shadowSpriteRenderer, {start.x + _offset.x, start.y}, target, _landingDurationTime,
                               _startShadowSize, _finisShadowSize));
    // The call is virtual, so a clock enters its longer sequence here. Passing the spline's own
    // duration is what ties the effects to the landing; change one and the other must follow.
    StartRoutine(HandleLandingEffectsCoroutine(_landingDurationTime));
}

Routine FallingObjectProjectileController::GroundMarker(Vec2 target) {
    SpriteRenderer& marker = *_groundAimSpriteRenderer;
    Transform& place = marker.GetTransform();
    marker.SetEnabled(true);
    // Only the alpha is replaced. An earlier shot leaves the marker at alpha 0, so the solid
    // colour can't be taken from the current alpha.
    const Color start = marker.GetColor().WithAlpha(0), finish = marker.GetColor().WithAlpha(1);
    place.SetPosition2D(target);
    co_await TweenExtensions::Color(_groundAimSpriteRenderer, start, finish, _dimInDuration);
    // The position is written again at every step, so the mark stays on the target even if a
    // parent transform moves when the fall begins.
    co_await TweenExtensions::Progress(_aimDelay, [&place, target](float) { place.SetPosition2D(target); });
    co_await TweenExtensions::Progress(_dimOutDuration, [&](float progress) {
        marker.SetColor(finish + (start - finish) * Clamp01(progress));
        place.SetPosition2D(target);
    });
    marker.SetEnabled(false);
}

// Overrides can await this as their first phase. It also returns normally when the entity died
// during the fall, so they must test the entity again themselves.
Routine FallingObjectProjectileController::HandleLandingEffectsCoroutine(float fallDuration) {
    co_await engine::WaitForSeconds(fallDuration);
    const Entity entity = ProjectileEntity();
    if (entity.IsDead()) co_return;
    _damageCollider->CreateColliders(entity, 1);
    if (_staticCollider) _staticCollider->SetActive(true);
    Globals<ShakeCameraEvent>::Publish(entity.World(), {_cameraShakingConfig});
}

// Undoes whatever stage the shot had reached, so that a reused object starts unseen. The static
// collider matters most: nothing else here switches it off after a landing.
void FallingObjectProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    _shadowSpriteRenderer->SetEnabled(false);
    _groundAimSpriteRenderer->SetEnabled(false);
    _fallingObject->SetEnabled(false);
    if (_staticCollider) _staticCollider->SetActive(false);
}

void FallingClockProjectileController::Describe(Fields& fields) {
    FallingObjectProjectileController::Describe(fields);
    fields("clockAnimator", _clockAnimator).Required();
    fields("sectorAnimator", _sectorAnimator).Required();
    fields("slowingCollider", _slowingCollider).Required();
}

// Caches the lengths of the sector's default animation and the clock's explosion. Until this has
// run both are 0, and a landing would skip the sector phase and set a lifetime of 0.
void FallingClockProjectileController::Setup(const FreezeEffectComponent& freezeEffectComponent) {
    _freezeEffectComponent = freezeEffectComponent;
    _sectorAnimationDuration = _sectorAnimator->GetAnimationByName(DefaultAnimationKey).Duration();
    _explosionAnimationDuration = _clockAnimator->GetAnimationByName(ExplosionAnimationKey).Duration();
}

// Lands like the plain object, then shows the sector for its animation's length, then bursts. With
// a 2 s sector and a 0.5 s explosion, the burst comes 2 s after the landing and the lifetime runs
// out at 2.5 s.
Routine FallingClockProjectileController::HandleLandingEffectsCoroutine(float fallDuration) {
    co_await FallingObjectProjectileController::HandleLandingEffectsCoroutine(fallDuration);
    const Entity entity = ProjectileEntity();
    if (entity.IsDead()) co_return;
    _clockAnimator->SetAnimation(DestructionAnimationKey);
    _sectorAnimator->GetObject().SetActive(true);
    co_await TimeTracker::WaitForSeconds(_sectorAnimationDuration);
    if (entity.IsDead()) co_return;
    _clockAnimator->SetAnimation(ExplosionAnimationKey);
    _sectorAnimator->GetObject().SetActive(false);
    _slowingCollider->CreateColliders(entity, 1);
    entity.Set(ProjectileFreezeOnHitComponent{{_freezeEffectComponent}});
    // Shot took the lifetime away, so this gives the clock an end again, just long enough for the
    // explosion to play.
    SetLifetime(_explosionAnimationDuration);
}

void FallingClockProjectileController::ResetProjectile() {
    FallingObjectProjectileController::ResetProjectile();
    _clockAnimator->SetAnimation(FallingAnimationKey);
    _sectorAnimator->GetObject().SetActive(false);
}

void FallingMissileProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("landingDurationTime", _landingDurationTime).Positive();
    fields("offset", _offset);
    fields("startShadowSize", _startShadowSize);
    fields("finisShadowSize", _finisShadowSize);
    fields("sheetAnimator", _sheetAnimator).Required();
    fields("shadowSpriteRenderer", _shadowSpriteRenderer).Required();
}

void FallingMissileProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // This class has no reset of its own, so a reused missile would otherwise still show the
    // explosion of its last flight.
    _sheetAnimator->SetAnimation(IdleAnimation);
    _shadowSpriteRenderer->SetEnabled(true);
    const Vec2 top = targetPosition + _offset;
    const float explosion = _sheetAnimator->GetAnimationByName(ExplosionAnimation).Duration();
    // The target is listed twice so that the last leg has no length: the missile rests there while
    // it bursts. Its time is the explosion's own length, not the sum with the fall.
    AddMoveSplineComponent(projectileEntity, {top, targetPosition, targetPosition},
                           std::vector{0.f, _landingDurationTime, explosion});
    PlaceWithTransform(projectileEntity, top, GetObject().GetTransform());
    SetLifetime(CalculateLifetime());
    StartRoutine(ExplosionCoroutine(projectileEntity));
    StartRoutine(FallingShadow(*_shadowSpriteRenderer, {position.x + _offset.x, position.y}, targetPosition,
                               _landingDurationTime, _startShadowSize, _finisShadowSize));
}

// Fall plus explosion: 1 s and 0.4 s give 1.4 s. An override that changes the sequence in
// ExplosionCoroutine should keep this total in line with it.
float FallingMissileProjectileController::CalculateLifetime() {
    return _landingDurationTime + _sheetAnimator->GetAnimationByName(ExplosionAnimation).Duration();
}

Routine FallingMissileProjectileController::ExplosionCoroutine(Entity) {
    co_await TimeTracker::WaitForSeconds(_landingDurationTime);
    _sheetAnimator->SetAnimation(ExplosionAnimation);
    // Raised after the switch, so listeners find the explosion animation already set.
    OnLand.Raise();
}

void FallingObjectProjectileData::Describe(Fields& fields) {
    BaseProjectileData::Describe(fields);
    // SampleOne needs at least one template to draw from.
    fields("templates", _templates).NotEmpty();
}

// Draws anew at each call, so two calls may give different templates; a caller that needs the same
// one twice must keep the result.
Ref<BaseProjectileController> FallingObjectProjectileData::_projectileTemplate() const {
    return *SampleOne(_templates);
}

} // namespace dravelund
