/*
 * Drives a charged beam and a homing missile, both reused after a reset. The beam has to be sized
 * first: SetLaserSize stores the measures, lays the circles and starts the picture, and
 * SetProjectile then works out the lifetime from those measures and starts the timer of the blast.
 * The missile likewise needs its pursuit time before the launch; one routine then steers it until
 * it is near the hero or out of time, and hands over to the shared blast. The resets undo what a
 * flight changed.
 */
#include "gameplay/actors/projectiles/helicopter_projectiles.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/world_offers.h"
#include "kit/animation/sheet_animation.h"
#include "kit/animation/sheet_animator.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {

void BigLaserProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("offsetBetweenColliders", _offsetBetweenColliders);
    fields("collidersLayer", _collidersLayer);
    fields("projectileTransform", _projectileTransform).Required();
    fields("blastColliders", _blastColliders).Required();
    fields("spriteRenderer", _spriteRenderer).Required();
    fields("animator", _animator).Required();
    // SetLaserSize divides the length by this step, so zero or a negative step would give no
    // usable number of circles.
    fields.Check([this] { return _offsetBetweenColliders.y > 0; }, "needs its circles to step along the beam");
}

void BigLaserProjectileController::Awake() {
    // Taken before a blast can replace it, so that ResetProjectile can put it back.
    _chargeSprite = _spriteRenderer->GetSprite();
}

void BigLaserProjectileController::SetLaserSize(float width, float length, float chargeDuration) {
    _laserWidth = width;
    _laserLength = length;
    _chargeDuration = chargeDuration;
    StartRoutine(View());
    std::vector<ColliderComponent>& colliders = _blastColliders->Colliders();
    // Only whole steps count: a length of 5.5 with a step of 1 gives 5 circles, at 1 to 5 along
    // the beam when the list starts empty. A second call without a reset would carry the chain on
    // from its last circle.
    const int count = static_cast<int>(std::floor(length / _offsetBetweenColliders.y));
    for (int i = 0; i < count; ++i) {
        const Vec2 last = colliders.empty() ? Vec2() : colliders.back().Offset;
        colliders.push_back(
            {.Radius = width * 0.5f, .Offset = last + _offsetBetweenColliders, .Layer = _collidersLayer});
    }
}

void BigLaserProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    SetLifetime(Lifetime());
    StartRoutine(Effect());
}

void BigLaserProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    _projectileTransform->SetLocalScale(1);
    _spriteRenderer->SetSize({});
    _spriteRenderer->SetSprite(_chargeSprite);
    _blastColliders->Colliders().clear();
}

// A charge of 1 s and a blast animation of 0.5 s give 1.5 s. It reads the stored charge, which is
// why the size must be set before the launch.
float BigLaserProjectileController::Lifetime() const {
    return _chargeDuration + _animator->GetAnimationByName(BlastAnimation).Duration();
}

// On engine time, which is how it looks: it flashes open, holds for its life, and closes as that ends.
Routine BigLaserProjectileController::View() {
    const Vec2 size(_laserWidth, _laserLength);
    for (float time = 0; time < FlashTime; time += Time::Delta()) {
        _spriteRenderer->SetSize(size * Clamp01(time / FlashTime));
        co_await NextFrame();
    }
    _spriteRenderer->SetSize(size);
    // The opening has already used FlashTime: with a lifetime of 1.5 s the hold is 1.45 s, and the
    // closing starts at about 1.5 s.
    co_await engine::WaitForSeconds(Lifetime() - FlashTime);
    for (float time = 0; time < FlashTime; time += Time::Delta()) {
        _spriteRenderer->SetSize(size * (1 - Clamp01(time / FlashTime)));
        co_await NextFrame();
    }
    _spriteRenderer->SetSize({});
}

// Harmless while it charges.
Routine BigLaserProjectileController::Effect() {
    co_await engine::WaitForSeconds(_chargeDuration);
    // A blast of one drawing shows at once, not at the animator's next frame.
    const SheetAnimation& blast = _animator->GetAnimationByName(BlastAnimation);
    _animator->SetAnimation(blast);
    _spriteRenderer->SetSprite(blast.Frames.at(0));
    _blastColliders->CreateColliders(ProjectileEntity());
}

void HomingMissileProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    // Pursue tests for a gap smaller than this, which a distance of zero could never satisfy.
    fields("explosionDistance", _explosionDistance).Positive();
    fields("missileSpriteRenderer", _missileSpriteRenderer).Required();
    _blast.Describe(fields);
    fields("colliderSettings", _colliderSettings);
}

void HomingMissileProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // Pursue writes the position itself, so a velocity left on the entity would be a second source
    // of movement.
    projectileEntity.Del<VelocityComponent>();
    // Leaves room for a burst at the very end of the chase: 3 s of pursuit and 0.5 s of animation
    // give 3.5 s.
    SetLifetime(_pursuitTime + _blast.AnimationDuration());
    projectileEntity.Get<QuadrantItem>();
    EntityFactory::AddCircleColliderComponent(projectileEntity,
                                              {.Radius = _colliderSettings.Radius, .Offset = _colliderSettings.Offset});
    // Explode does nothing while this is set, so a reused missile must clear it before its new
    // chase.
    _exploded = false;
    StartRoutine(Pursue());
}

void HomingMissileProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    _blast.Reset(GetObject(), *_missileSpriteRenderer);
}

// The chase and the watch for the burst, as one walk over the pursuit time.
Routine HomingMissileProjectileController::Pursue() {
    const Entity missile = ProjectileEntity();
    for (float elapsed = 0; elapsed < _pursuitTime; elapsed += Time::Delta()) {
        if (missile.IsDead()) co_return;
        const Entity hero = HeroOf(missile.World());
        // With no living hero the missile stays where it is, but its time still runs and it bursts
        // when that is spent.
        if (hero.IsAlive()) {
            auto& position = missile.Get<PositionComponent>();
            const Vec2 aim = hero.Get<PositionComponent>().Position();
            // Both sides are squared, which saves a root: a distance of 0.5 is tested as 0.25.
            if (SqrLength(aim - position.Position()) < ExplosionDistanceSqr()) break;
            // Read anew on each step, so a change of speed counts during the flight; 6 units a
            // second over a 0.02 s frame allows a step of 0.12.
            const float speed = missile.Get<SpeedComponent>().GetRawValue();
            position.SetPosition(MoveTowards(position.Position(), aim, speed * Time::Delta()));
            missile.Get<RotationComponent>().SetRadAngle(DirectionToAngle(position.Position() - aim));
        }
        co_await TimeTracker::CoroutineYield();
    }
    Explode();
}

void HomingMissileProjectileController::Explode() {
    const Entity missile = ProjectileEntity();
    if (missile.IsDead() || _exploded) return;
    _exploded = true;
    _blast.Detonate(missile, GetTransform().Position(), *_missileSpriteRenderer);
}

} // namespace dravelund
