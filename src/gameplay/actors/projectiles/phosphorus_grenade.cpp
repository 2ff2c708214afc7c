/*
 * Drops a grenade from one side onto its target and leaves a burning area that hurts in pulses.
 * SetupGrenade has to come before the launch, which adds the area's duration to the lifetime. The
 * launch then starts three things that share the fall time: the spline that moves the grenade, the
 * shadow that runs to the same point, and the wait before the explosion. The reset restores the
 * idle picture, the shadow and the hidden area.
 */
#include "gameplay/actors/projectiles/phosphorus_grenade.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "kit/animation/sheet_animator.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_manager.h"

#include <algorithm>

namespace dravelund {

namespace {

constexpr int LeastParticles = 100;
constexpr float ParticlesPerScale = 15;

} // namespace

void PhosphorusGrenadeProjectile::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("areaCollider", _areaCollider).Required();
    fields("explosionAudio", _explosionAudio);
    fields("sheetAnimator", _sheetAnimator).Required();
    fields("shadowSpriteRenderer", _shadowSpriteRenderer).Required();
    fields("finisShadowSize", _finisShadowSize).AtLeast(0);
    fields("damageArea", _damageArea).Required();
    fields("offset", _offset);
}

void PhosphorusGrenadeProjectile::SetupGrenade(float scale, float duration, float damageTickRate) {
    _colliderScale = scale;
    _duration = duration;
    _damageTickRate = damageTickRate;
    _damageArea->GetTransform().SetLocalScale(scale);
}

void PhosphorusGrenadeProjectile::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // A result of -1 picks the left side and any other the right. The same sign mirrors the
    // picture and the offset: with an offset of (3, 8) and a target at (10, 2), the left side
    // starts at (7, 10).
    const float side = Random::Range(-1, 1) == -1 ? -1.f : 1.f;
    GetTransform().SetLocalScale({side, 1, 1});
    const Vec2 from = targetPosition + Vec2(side * _offset.x, _offset.y);
    GetTransform().SetPosition2D(from);
    projectileEntity.Get<PositionComponent>().SetPosition(from);
    // Two points and one time make a single straight step that lasts the whole fall.
    AddMoveSplineComponent(projectileEntity, {from, targetPosition}, std::vector<float>{_fallDuration});
    // An explosion of 0.5 s, a fall of 1 s and an area of 4 s give 5.5 s.
    SetLifetime(_sheetAnimator->GetAnimationByName("Explosion").Duration() + _fallDuration + _duration);
    StartRoutine(Explode());
    StartRoutine(Shadow({position.x + side * _offset.x, position.y}, targetPosition));
}

void PhosphorusGrenadeProjectile::ResetProjectile() {
    ProjectileController::ResetProjectile();
    _sheetAnimator->SetAnimation("Idle");
    _shadowSpriteRenderer->GetObject().SetActive(true);
    _damageArea->GetObject().SetActive(false);
}

Routine PhosphorusGrenadeProjectile::Explode() {
    co_await TimeTracker::WaitForSeconds(_fallDuration);
    _sheetAnimator->SetAnimation("Explosion");
    if (_explosionAudio) AudioManager::PlayAudioClip(_explosionAudio, nullptr, GetTransform().Position());
    _damageArea->GetObject().SetActive(true);
    ParticleSettings& particles = _damageArea->Settings;
    // A scale of 10 allows 150 particles; a scale of 4 would allow 60 and is raised to 100.
    particles.MaxParticles = std::max(LeastParticles, static_cast<int>(_colliderScale * ParticlesPerScale));
    // Emission ends one longest particle life early, so the last particles fade as the damage
    // stops: 5 s of area with particles of up to 1 s emits for 4 s.
    particles.Duration = _duration - particles.Lifetime.Max;
    _damageArea->GetTransform().SetLocalScale(_colliderScale);
    _damageArea->Play();
    _areaCollider->CreateColliders(ProjectileEntity(), _colliderScale);
    co_await _areaCollider->ColliderOnOffCoroutine(_damageTickRate, _duration);
}

// It eases in under the falling grenade, growing from nothing.
Routine PhosphorusGrenadeProjectile::Shadow(Vec2 start, Vec2 finish) {
    Transform& shadow = _shadowSpriteRenderer->GetTransform();
    for (float time = 0; time < _fallDuration; time += Time::Delta()) {
        const float rest = 1 - time / _fallDuration;
        // Fast at first and slow at the end: halfway through the fall s is 0.75, so the shadow has
        // covered three quarters of its way and of its growth.
        const float s = 1 - rest * rest;
        shadow.SetPosition2D(start + (finish - start) * s);
        shadow.SetLocalScale(_finisShadowSize * Clamp01(s));
        co_await TimeTracker::CoroutineYield();
    }
    // ResetProjectile switches it on again for the next throw.
    _shadowSpriteRenderer->GetObject().SetActive(false);
}

} // namespace dravelund
