/*
 * Drives a beam that strikes a followed target and a bolt that arms itself late. For the beam,
 * Setup has to give the target and size before SetProjectile starts Strike, which runs the whole
 * sequence in order, with FixSize and Follow beside it during the charge. For the bolt, the data
 * class sets the scale and the splitting when the entity is made, and the controller adds the
 * colliders after a delay.
 */
#include "gameplay/actors/projectiles/strikes.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/utils/coroutine_extensions.h"
#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/animation/sheet_animator.h"
#include "kit/camera/camera_shaker.h"

namespace dravelund {
namespace {

constexpr auto ChargeAnimation = "Charge", BlastAnimation = "Blast";
constexpr float BeamWidth = 1.21f;
constexpr float SizeFixPeriod = 0.1f, FollowBeyondCharge = 0.2f, LifetimeMargin = 0.1f;

} // namespace

void SunstrikeProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("beamView", _beamView).Required();
    fields("beamHeight", _beamHeight).Positive();
    fields("chargeDuration", _chargeDuration).Positive();
    fields("hitCollider", _hitCollider).Required();
    fields("cameraShakingConfig", _cameraShakingConfig).Required();
    fields("impactZoneSprites", _impactZoneSprites);
    fields("impactZoneView", _impactZoneView).Required();
    fields("impactZoneAlpha", _impactZoneAlpha).Between(0, 1);
    fields("impactZoneAppearDuration", _impactZoneAppearDuration).AtLeast(0);
    fields("impactZoneLifetime", _impactZoneLifetime).AtLeast(0);
    fields("impactZoneDisappearDuration", _impactZoneDisappearDuration).AtLeast(0);
}

// Strike needs the clip's length for every shot, both for the lifetime and for the moment of the
// hit, so it is looked up once.
void SunstrikeProjectileController::Awake() {
    _blastDuration = _beamView->GetAnimationByName(BlastAnimation).Duration();
}

void SunstrikeProjectileController::Setup(Entity target, float sizeMultiplier) {
    _target = target;
    _sizeMultiplier = sizeMultiplier;
}

void SunstrikeProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    StartRoutine(Strike());
}

void SunstrikeProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    // Strike switches the beam on but never off, so a reused object would otherwise keep showing
    // it.
    _beamView->GetObject().SetActive(false);
}

Routine SunstrikeProjectileController::Strike() {
    // The defaults add up to 8.2 seconds plus the blast clip. The sequence waits for only half of
    // that clip, so the entity outlasts it by about the other half and the margin, and the mark
    // can finish fading.
    SetLifetime(_chargeDuration + _blastDuration + LifetimeMargin + _impactZoneAppearDuration + _impactZoneLifetime +
                _impactZoneDisappearDuration);
    if (!_impactZoneSprites.empty())
        _impactZoneView->SetSprite(_impactZoneSprites[Random::Range(0, static_cast<int>(_impactZoneSprites.size()))]);
    // An earlier shot may have left the mark visible. It stays clear until the fade after the hit.
    _impactZoneView->SetColor(_impactZoneView->GetColor().WithAlpha(0));

    GameObject& beam = _beamView->GetObject();
    beam.SetActive(true);
    _beamView->SetAnimation(ChargeAnimation);
    // The multiplier widens the beam but leaves its height alone.
    beam.GetTransform().SetLocalScale({_sizeMultiplier, 1, 1});
    beam.GetTransform().SetLocalPosition({0, _beamHeight, 0});
    StartRoutine(FixSize(_chargeDuration));
    // With the default charge of 1 second it follows for about 1.2, so the beam still tracks its
    // target as the blast begins.
    StartRoutine(Follow(_chargeDuration + FollowBeyondCharge));
    co_await engine::WaitForSeconds(_chargeDuration);

    _beamView->SetAnimation(BlastAnimation);
    co_await TimeTracker::WaitForSeconds(_blastDuration * 0.5f);

    Globals<ShakeCameraEvent>::Publish(ProjectileEntity().World(), {_cameraShakingConfig});
    // The colliders are made only now, halfway through the blast clip, so nothing is hit during
    // the charge. They take the same multiplier as the beam's width.
    _hitCollider->CreateColliders(ProjectileEntity(), _sizeMultiplier);
    co_await OrsikTweenExtensions::DoFade(_impactZoneView, _impactZoneAlpha, _impactZoneAppearDuration);
    co_await engine::WaitForSeconds(_impactZoneLifetime);
    co_await OrsikTweenExtensions::DoFade(_impactZoneView, 0.f, _impactZoneDisappearDuration);
}

// Re-applied for a while, since the animator sets the sprite's own size with each frame it shows.
Routine SunstrikeProjectileController::FixSize(float duration) {
    const Ref<SpriteRenderer> beam = _beamView->SpriteRenderer();
    for (float left = duration; left > 0; left -= Time::Delta()) {
        beam->SetSize({BeamWidth, _beamHeight});
        co_await TimeTracker::WaitForSeconds(SizeFixPeriod);
    }
}

Routine SunstrikeProjectileController::Follow(float duration) {
    const Entity strike = ProjectileEntity();
    // Both entities are checked again each frame, before their positions are touched. If the
    // target dies, the beam stays at the last place it reached and still strikes there.
    for (float left = duration; left > 0 && _target.IsAlive() && strike.IsAlive(); left -= Time::Delta()) {
        strike.Get<PositionComponent>().SetPosition(_target.Get<PositionComponent>().Position());
        co_await TimeTracker::CoroutineYield();
    }
}

void ElectricStormProjectileData::Describe(Fields& fields) {
    ProjectileKind::Describe(fields);
    fields("splits", _splits);
    fields("splitCount", _splitCount).AtLeast(0);
    fields("splitsInto", _splitsInto);
    fields("size", _size).Positive();
    fields.Check([this] { return ValidateThatSplitsIntoReferenceIsNotMissing(); },
                 "splits into nothing: splitsInto is missing");
}

Entity ElectricStormProjectileData::CreateEntity() {
    const Entity bolt = ProjectileKind::CreateEntity();
    // Needs both the switch and the reference, so no bolt is told to split into nothing.
    if (_splits && _splitsInto) bolt.Set(SplittingProjectileComponent{_splitsInto, _splitCount});
    // The controller takes the trail's width from this scale, so a size of 2 also doubles the
    // trail.
    ViewOf(bolt).GameObject->GetTransform().SetLocalScale(_size);
    return bolt;
}

void ElectricStormProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("trailRenderer", _trailRenderer);
    fields("colliders", _colliders).Required();
}

void ElectricStormProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    if (_trailRenderer) _trailRenderer->SetWidthMultiplier(GetObject().GetTransform().LocalScale().x);
    // The lambda holds its own copy of the entity and checks it when the delay is over, because
    // the bolt may be gone by then. The copy also ties the colliders to this shot, whatever the
    // controller serves next.
    StartRoutine(Delay(_delayBeforeColliderActivation, [this, projectileEntity] {
        if (projectileEntity.IsAlive()) _colliders->CreateColliders(projectileEntity);
    }));
}

} // namespace dravelund
