/*
 * Runs two shots whose timing is set by their animations: an ice form that appears, waits and
 * bursts, and a shard that falls and shatters. Both replace the lifetime from the base launch with
 * one that covers their whole sequence, then leave the rest to a single routine. That routine
 * creates colliders only at the moments that should hurt, so the hits follow the picture.
 */
#include "gameplay/actors/projectiles/orphan_projectiles.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/collider_pack.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "kit/animation/render_quad_sheet_animator.h"
#include "kit/animation/sheet_animator.h"
#include "kit/audio/audio_manager.h"

#include <algorithm>

namespace dravelund {

namespace {

// Without a camera (a test world) the shard still falls from somewhere above.
constexpr float FallHeightWithoutCamera = 8;

// A viewport height of 1 is the upper edge of the view, whatever the camera's position.
float TopOfView(float fallback) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->ViewportToWorldPoint({0.5f, 1, 0}).y : fallback;
}

} // namespace

void FreezingVengeanceProjectileData::Describe(Fields& fields) {
    ProjectileKind::Describe(fields);
    fields("explosionDamage", ExplosionDamage).AtLeast(0);
}

void FreezingVengeanceProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("spriteRenderer", _spriteRenderer).Required();
    fields("animator", _animator).Required();
    fields("appearColliders", _appearColliders).Required();
    fields("explosionColliders", _explosionColliders).Required();
    fields("appearAudio", _appearAudio);
    fields("explosionAudio", _explosionAudio);
}

void FreezingVengeanceProjectileController::Awake() {
    _appearAnimationDuration = _animator->GetAnimationByName(APPEAR_ANIMATION).Duration();
    _halfAppearAnimationDuration = _appearAnimationDuration / 2;
    _explosionAnimationDuration = _animator->GetAnimationByName(EXPLOSION_ANIMATION).Duration();
    _animator->GetAnimationByName(IDLE_ANIMATION); // Throws now rather than in the middle of a shot.
}

void FreezingVengeanceProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // Read before SetLifetime replaces it, as it is the wait between appearing and bursting. A
    // wait of 2 s with 0.6 s to appear and 0.5 s to explode gives 3.2 s, the last 0.1 s being a
    // margin.
    const float delay = LifetimeLeft();
    SetLifetime(delay + _appearAnimationDuration + _explosionAnimationDuration + 0.1f);
    StartRoutine(Sequence(delay));
}

void FreezingVengeanceProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    ExplosionEvent.Clear();
    // Keeps the last frame of the old burst from showing when the object is used again.
    _spriteRenderer->SetSprite(nullptr);
}

void FreezingVengeanceProjectileController::PlayAppearAudio() const {
    if (_appearAudio) AudioManager::PlayAudioClip(_appearAudio);
}

void FreezingVengeanceProjectileController::PlayExplosionAudio() const {
    if (_explosionAudio) AudioManager::PlayAudioClip(_explosionAudio);
}

Routine FreezingVengeanceProjectileController::Sequence(float delay) {
    const Entity entity = ProjectileEntity();
    _animator->SetAnimation(APPEAR_ANIMATION);
    PlayAppearAudio();
    co_await TimeTracker::WaitForSeconds(_halfAppearAnimationDuration);
    // The first hit lands halfway through the appearance; the next wait covers the other half.
    _appearColliders->CreateColliders(entity, 1);
    co_await TimeTracker::WaitForSeconds(_appearAnimationDuration - _halfAppearAnimationDuration);
    _animator->SetAnimation(IDLE_ANIMATION);
    co_await TimeTracker::WaitForSeconds(delay);
    _animator->SetAnimation(EXPLOSION_ANIMATION);
    PlayExplosionAudio();
    co_await TimeTracker::WaitForSeconds(0.1f * _explosionAnimationDuration);
    // The entity may have died during the waits, and its damage component is about to be used.
    if (entity.IsDead()) co_return;
    // The appearing hit used the shot's own damage. The new value has to be in place before the
    // burst's colliders are created.
    entity.Get<DamageComponent>().SetDamage(_explosionDamage);
    _explosionColliders->CreateColliders(entity, 1);
    ExplosionEvent.Raise(*this, entity);
}

void BlizzardProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("collider", _collider).Required();
    fields("viewSheetAnimatior", _viewSheetAnimatior).Required();
    fields("viewTransform", _viewTransform).Required();
    fields("hitAudio", _hitAudio);
}

void BlizzardProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    _viewSheetAnimatior->SetAnimation(IDLE_ANIMATION);
    // The shard starts 1 unit above the view and straight over its target. Without a camera, a
    // target at height 3 gives a start at 3 + 8 + 1 = 12.
    const Vec2 start{targetPosition.x, TopOfView(targetPosition.y + FallHeightWithoutCamera) + 1};
    // The shatter animation begins at the landing, so its length is added to the fall.
    SetLifetime(_viewSheetAnimatior->GetAnimationByName(SHATTER_ANIMATION).Duration() + FallTime);
    StartRoutine(Fall(start, targetPosition));
}

Routine BlizzardProjectileController::Fall(Vec2 start, Vec2 end) {
    const auto place = [this](Vec2 point) { _viewTransform->SetPosition2D(point); };
    place(start);
    // The time summed after each wait counts only the frames in which the run went on.
    for (float t = 0; t < FallTime; t += Time::Delta()) {
        place(start + (end - start) * std::clamp(t / FallTime, 0.f, 1.f));
        co_await TimeTracker::CoroutineYield();
    }
    // The loop stops without drawing the final point, so the view is put exactly on the target
    // before the hit.
    place(end);
    if (_hitAudio) AudioManager::PlayAudioClip(_hitAudio, nullptr, {end.x, end.y, 0});
    _collider->CreateColliders(ProjectileEntity(), 1);
    // The colliders must exist before they are switched on for their one frame.
    _collider->EnableOneFrame();
    _viewSheetAnimatior->SetAnimation(SHATTER_ANIMATION);
}

} // namespace dravelund
