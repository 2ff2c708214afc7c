/*
 * Flies a falling shell, a bouncing grenade, a charging beam and a rail shot whose view grows.
 * Each SetProjectile calls the base first and then starts routines that move or scale the view;
 * for the first three, those routines also create the colliders when the hit is due. Lifetimes are
 * worked out from the flight, charge and animation durations, so a change to one of these moves
 * the end of the shot too. ResetProjectile puts back what a shot changed on the object, so that
 * the next shot starts from the authored state.
 */
#include "gameplay/actors/projectiles/vareroz_projectiles.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "core/utils/sampling.h"
#include "core/utils/spline_movement.h"
#include "core/utils/tweens.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/animation/sheet_animator.h"
#include "kit/audio/audio_manager.h"
#include "kit/view/entity_factory_extensions.h"

namespace dravelund {

namespace {

constexpr const char* IdleAnimation = "Idle";
constexpr const char* ExplosionAnimation = "Explosion";
constexpr const char* DefaultAnimation = "Default";
// The grenade's shadow lies a little below the arc's ground line.
constexpr float ShadowDrop = 0.125f;
constexpr float LeastExplosionView = 0.5f, MostExplosionView = 1.4f;

// Fast at first and slow at the end: halfway through, left is 0.5 and the result is 1 - 0.25 =
// 0.75. The duration must not be zero.
float EaseOut(float t, float duration) {
    const float left = 1 - t / duration;
    return 1 - left * left;
}

// The entity must be alive and have a position, since Get is used without a check.
Vec2 PositionOf(Entity entity) {
    return entity.Get<PositionComponent>().Position();
}

// An entity without a velocity is left as it is.
void StopMoving(Entity entity) {
    if (auto* velocity = entity.TryGet<VelocityComponent>()) velocity->Velocity = {};
}

} // namespace

void MortarProjectile::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("explosionCollider", _explosionCollider).Required();
    fields("explosionAudio", _explosionAudio);
    fields("sheetAnimator", _sheetAnimator).Required();
    fields("shadowSpriteRenderer", _shadowSpriteRenderer).Required();
    fields("offset", _offset);
    fields("finisShadowSize", _finisShadowSize);
    fields("shrapnelProjectile", _shrapnelProjectile);
    fields("shrapnelCount", _shrapnelCount).AtLeast(0);
    fields("impactZoneSprites", _impactZoneSprites);
    fields("impactZoneView", _impactZoneView).Required();
    fields("impactZoneAlpha", _impactZoneAlpha).Between(0, 1);
    fields("impactZoneAppearDuration", _impactZoneAppearDuration).AtLeast(0);
    fields("impactZoneLifetime", _impactZoneLifetime).AtLeast(0);
    fields("impactZoneDisappearDuration", _impactZoneDisappearDuration).AtLeast(0);
    // A ring of zero needs no projectile. Any other count without one is refused here, as
    // SpawnShrapnel would otherwise quietly throw nothing.
    fields.Check([this] { return _shrapnelCount == 0 || bool(_shrapnelProjectile); }, "shrapnel needs a projectile");
}

void MortarProjectile::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // A draw of -1 flips the shell and anything else leaves it as authored. The same sign is used
    // for the view's scale, the side it falls from and the shadow's start, so the three always
    // agree.
    const float mirror = Random::Range(-1, 1) == -1 ? -1.f : 1.f;
    GetObject().GetTransform().SetLocalScale({mirror, 1, 1});
    const Vec2 top = targetPosition + Vec2(mirror * _offset.x, _offset.y);
    StopMoving(projectileEntity);
    // The spline has two points and one duration, a straight fall from the top to the target in
    // FallTime.
    AddMoveSplineComponent(projectileEntity, {top, targetPosition}, std::vector{FallTime});
    PlaceWithTransform(projectileEntity, top, GetObject().GetTransform());
    // Enough for the fall and the explosion animation. Shot sets a new lifetime at the burst, when
    // the mark has to be kept as well.
    SetLifetime(_sheetAnimator->GetAnimationByName(ExplosionAnimation).Duration() + FallTime);
    _sheetAnimator->SetAnimation(IdleAnimation);
    StartRoutine(Shot(projectileEntity));
    StartRoutine(Shadow({position.x + mirror * _offset.x, position.y}, targetPosition));
}

// Waits out the fall, bursts, then fades the mark in and out. The wait runs beside the spline and
// takes the same FallTime, so the burst comes as the shell lands.
Routine MortarProjectile::Shot(Entity entity) {
    co_await TimeTracker::WaitForSeconds(FallTime);
    // A shell that died on the way down ends here, with no burst, shrapnel or mark.
    if (entity.IsDead()) co_return;
    StopMoving(entity);
    _sheetAnimator->SetAnimation(ExplosionAnimation);
    AudioManager::PlayAudioClip(_explosionAudio, nullptr, GetObject().GetTransform().Position());
    // The colliders must exist before they can be switched on, and one frame of them makes the
    // burst a single hit rather than a lasting zone.
    _explosionCollider->CreateColliders(entity, 1);
    _explosionCollider->EnableOneFrame();
    SpawnShrapnel(entity.Get<ProjectileComponent>().ProjectileOwner, PositionOf(entity));
    // Covers the mark's three phases: with the default values 0.1 + 5 + 2 = 7.1 seconds.
    SetLifetime(_impactZoneAppearDuration + _impactZoneLifetime + _impactZoneDisappearDuration);
    // With no sprites listed, the view keeps the one it has.
    if (!_impactZoneSprites.empty()) _impactZoneView->SetSprite(SampleOne(_impactZoneSprites));
    // Only the alpha changes, so the mark keeps its tint through both fades.
    co_await TweenExtensions::Color(_impactZoneView, _impactZoneView->GetColor().WithAlpha(_impactZoneAlpha),
                                    _impactZoneAppearDuration);
    co_await engine::WaitForSeconds(_impactZoneLifetime);
    co_await TweenExtensions::Color(_impactZoneView, _impactZoneView->GetColor().WithAlpha(0),
                                    _impactZoneDisappearDuration);
}

// Slides the shadow to the target while it grows from nothing, both by the same eased fraction. At
// 0.675 of the 1.35 seconds it has gone 75% of the way and has 75% of its final size.
Routine MortarProjectile::Shadow(Vec2 start, Vec2 finish) {
    Transform& shadow = _shadowSpriteRenderer->GetObject().GetTransform();
    for (float t = 0; t < FallTime; t += Time::Delta()) {
        const float s = EaseOut(t, FallTime);
        shadow.SetPosition2D(start + (finish - start) * s);
        shadow.SetLocalScale(_finisShadowSize * Clamp01(s));
        co_await TimeTracker::CoroutineYield();
    }
    // The explosion takes over here. ResetProjectile shows the shadow again for the next shot.
    _shadowSpriteRenderer->GetObject().SetActive(false);
}

void MortarProjectile::SpawnShrapnel(Entity owner, Vec2 point) const {
    if (owner.IsDead() || !_shrapnelProjectile) return;
    for (int i = 0; i < _shrapnelCount; ++i) {
        // The default count of 10 puts the pieces 36 degrees apart. The division is safe from
        // zero, because with a count of zero the loop never runs.
        const float turn = static_cast<float>(i) * 2 * Pi / static_cast<float>(_shrapnelCount);
        // The target lies one unit from the burst and serves to give the direction.
        _shrapnelProjectile->CreateProjectile(owner, point, point + RotateVector({0, 1}, turn), 1, 0);
    }
}

void MortarProjectile::ResetProjectile() {
    ProjectileController::ResetProjectile();
    // Undoes the explosion animation, the hidden shadow and the mark's colour, any of which may be
    // left over if the shot ended early.
    _sheetAnimator->SetAnimation(IdleAnimation);
    _shadowSpriteRenderer->GetObject().SetActive(true);
    _impactZoneView->SetColor(Color(0, 0, 0, 0));
}

void GrenadeProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("collider", _collider).Required();
    fields("explosionAudio", _explosionAudio);
    fields("grenadeSpriteRenderer", _grenadeSpriteRenderer).Required();
    fields("shadow", _shadow).Required();
    fields("explosion", _explosion).Required();
    fields("explosionAnimator", _explosionAnimator).Required();
    fields("firstHeight", _firstHeight);
    fields("firstHitDelta", _firstHitDelta).Between(0.05, 0.95);
    fields("secondHeight", _secondHeight);
    fields("resolution", _resolution).AtLeast(2);
    fields("explosionAreaScale", _explosionAreaScale).Positive();
}

// Reads the shadow's place while it still hangs under the grenade. Flight detaches it, and
// ResetProjectile needs this place to put it back.
void GrenadeProjectileController::Awake() {
    _explosionAnimationDuration = _explosionAnimator->GetAnimationByName(DefaultAnimation).Duration();
    _shadowPlace = _shadow->GetTransform().LocalPosition();
}

void GrenadeProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    StartRoutine(Flight(position, targetPosition));
}

// Builds the grenade's arc and the shadow's ground line, sends both along splines of equal
// duration, and bursts when that time is up.
Routine GrenadeProjectileController::Flight(Vec2 start, Vec2 target) {
    const Entity entity = ProjectileEntity();
    using SplineMovement::CalculateSplinePositions;
    std::vector<Vec2> arc =
        CalculateSplinePositions(start, target, _firstHeight, _secondHeight, _resolution, _firstHitDelta);
    // The same resolution and hit delta as the arc, so that the shadow's points keep step with the
    // grenade's.
    std::vector<Vec2> ground = CalculateSplinePositions(start, target, 0, _secondHeight, _resolution, _firstHitDelta);
    for (Vec2& point : ground)
        point.y -= ShadowDrop;

    // Summed before the arc is moved into the spline component, which leaves the local vector
    // unusable.
    float sumOfSquares = 0;
    for (std::size_t i = 1; i < arc.size(); ++i)
        sumOfSquares += SqrLength(arc[i] - arc[i - 1]);
    const float speed = entity.Get<SpeedComponent>().GetClampedValue();
    // Thirty steps of 0.5 at speed 5 give 7.5 / 25 = 0.3 seconds. A speed of zero gives no flight
    // time instead of a division by zero, and the grenade bursts without a flight.
    const float flightTime = speed > 0 ? sumOfSquares / (speed * speed) : 0;
    // The explosion starts only after the flight, so the lifetime has to hold the flight, the
    // animation and the frame in which the colliders hit.
    SetLifetime(ColliderPack::OneFrameDuration() + _explosionAnimationDuration + flightTime);

    // The spline carries it, not its velocity.
    StopMoving(entity);
    AddMoveSplineComponent(entity, std::move(arc), flightTime);

    Transform& shadow = _shadow->GetTransform();
    // Detached, or the grenade's own movement would drag the shadow off the ground line. It then
    // needs an entity of its own to carry it.
    _shadow->SetParent(nullptr);
    _shadowEntity = EntityFactory::CreateEmptyEntity();
    // Reads the first ground point, so it must come before the next line moves the points away.
    AddTransformComponents(_shadowEntity, ground.front(), shadow);
    AddMoveSplineComponent(_shadowEntity, std::move(ground), flightTime);

    co_await TimeTracker::WaitForSeconds(flightTime);
    Explode(target);
    DestroyShadow();
}

// Swaps the grenade's view for the explosion and hits at the target. The view, the sound and the
// event come even if the entity is already dead; only the colliders need it alive.
void GrenadeProjectileController::Explode(Vec2 target) {
    _explosion->SetActive(true);
    // The clamp is for the view alone. An area scale of 2 is shown at 1.4, while the colliders
    // below use the full 2.
    _explosion->GetTransform().SetLocalScale(std::clamp(_explosionAreaScale, LeastExplosionView, MostExplosionView));
    _explosionAnimator->SetAnimation(DefaultAnimation);
    _grenadeSpriteRenderer->GetObject().SetActive(false);
    _shadow->SetActive(false);
    const Entity entity = ProjectileEntity();
    if (entity.IsAlive()) {
        StopMoving(entity);
        // Whatever still moves the entity goes first, so that nothing pulls it off the target once
        // it is placed there.
        entity.Del<MoveSplineComponent>();
        entity.Del<MoveToComponent>();
        PlaceWithTransform(entity, target, GetObject().GetTransform());
        _collider->CreateColliders(entity, _explosionAreaScale);
    }
    AudioManager::PlayAudioClip(_explosionAudio, nullptr, ToVector3(target));
    // Raised last, when a living grenade already has its colliders and stands at the target.
    ExplosionEvent.Raise(*this);
}

void GrenadeProjectileController::DestroyShadow() {
    // Get is called for its effect: it puts the destroy event on the entity.
    if (_shadowEntity.IsAlive()) _shadowEntity.Get<DestroyEntityEvent>();
    // Forgetting the handle lets both the end of Flight and ResetProjectile call this, whichever
    // comes first.
    _shadowEntity = {};
}

void GrenadeProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    ExplosionEvent.Clear();
    DestroyShadow();
    _explosion->SetActive(false);
    _grenadeSpriteRenderer->GetObject().SetActive(true);
    // The parent goes back first, since the remembered place is local to the grenade.
    _shadow->SetParent(&GetObject(), false);
    _shadow->GetTransform().SetLocalPosition(_shadowPlace);
    _shadow->SetActive(true);
}

void BlastingLaserProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("projectileTransform", _projectileTransform).Required();
    fields("blastColliders", _blastColliders).Required();
    fields("chargeDuration", _chargeDuration).AtLeast(0);
    fields("spriteRenderer", _spriteRenderer).Required();
    fields("animator", _animator).Required();
}

// Lengthens the line of colliders to match the beam. Call it before the blast creates the
// colliders, and once between resets, because the line's present length is taken as the authored
// one.
void BlastingLaserProjectileController::SetLaserScale(float laserScale) {
    _laserScale = laserScale;
    std::vector<ColliderComponent>& colliders = _blastColliders->Colliders();
    const int authored = static_cast<int>(colliders.size());
    // The pack's circles are not yet read when the template is checked, so its length is checked here.
    if (authored < 2) throw Error("A blasting laser needs two colliders or more along its beam, not {0}", authored);
    _startCollidersCount = authored;
    // The fraction is dropped: 4 authored colliders at a scale of 2.5 make 10, and at 1.3 they
    // make 5. A scale of 1 or less leaves the line as authored, though the sprite still follows
    // the scale.
    const int wanted = static_cast<int>(static_cast<float>(authored) * _laserScale);
    if (wanted <= authored) return;
    // The gap between the last two is repeated for each one added, so the line goes on in the same
    // direction.
    const Vec2 spacing = colliders[authored - 1].Offset - colliders[authored - 2].Offset;
    while (std::ssize(colliders) < wanted) {
        ColliderComponent next = colliders.back();
        next.Offset += spacing;
        colliders.push_back(next);
    }
}

void BlastingLaserProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    StartRoutine(TweenExtensions::Progress(ShowDuration, [this](float progress) {
        const float p = Clamp01(progress);
        // Width and length grow together. At a scale of 2.5 the full beam is 0.25 by 5.
        _spriteRenderer->SetSize({0.25f * p, 2 * _laserScale * p});
    }));
    // The charge and then the whole blast animation, after which nothing is left to show.
    SetLifetime(_chargeDuration + _animator->GetAnimationByName(BlastAnimation).Duration());
    StartRoutine(Charge(projectileEntity));
}

// The colliders are created only when the charge is over, together with the blast animation, so
// the beam does no harm while it charges.
Routine BlastingLaserProjectileController::Charge(Entity entity) {
    co_await engine::WaitForSeconds(_chargeDuration);
    _animator->SetAnimation(BlastAnimation);
    _blastColliders->CreateColliders(entity, 1);
}

void BlastingLaserProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    _projectileTransform->SetLocalScale(1);
    // Zero means that SetLaserScale has never run. Resizing to it would empty the authored line.
    if (_startCollidersCount != 0) _blastColliders->Colliders().resize(_startCollidersCount);
}

void RailgunProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("projectileView", _projectileView).Required();
    fields("targetLocalPosition", _targetLocalPosition);
    fields("targetLocalScale", _targetLocalScale);
    fields("scaleDuration", _scaleDuration).AtLeast(0);
}

void RailgunProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    StartRoutine(TweenExtensions::Progress(_scaleDuration, [this](float progress) {
        const float p = Clamp01(progress);
        // Position and scale take the same fraction, so the view moves out as it lengthens: at 0.5
        // it has half its offset and half its size.
        _projectileView->SetLocalPosition(_targetLocalPosition * p);
        _projectileView->SetLocalScale(_targetLocalScale * p);
    }));
}

void RailgunProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    // Hidden until the next shot's growth starts, so it does not show at the full length of the
    // last one.
    _projectileView->SetLocalScale(Vec3(0));
}

} // namespace dravelund
