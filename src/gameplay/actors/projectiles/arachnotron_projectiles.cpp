/*
 * Runs four projectiles: a bomb that is thrown, lies in wait and hatches enemies inside a pushing
 * zone, a wave that grows from its centre, a wave part that pushes what it touches, and a spike
 * hit that stays where it is. Each SetProjectile calls the base first, then adjusts the entity,
 * creates its colliders and only then sizes them. The bomb's trigger entity doubles as its armed
 * state: timer and trigger both check it, and Hatch clears it.
 */
#include "gameplay/actors/projectiles/arachnotron_projectiles.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/physics/g_zone_entity_component.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/team.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/combat/world/world_components.h"
#include "gameplay/world_offers.h"
#include "kit/animation/sheet_animator.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {
namespace {

TeamEnum TeamOf(Entity projectile) {
    return projectile.Get<ProjectileComponent>().ProjectileTeam;
}

} // namespace

void SoundBombProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("triggerZone", _triggerZone).Required();
    fields("damageZone", _damageZone).Required();
    fields("viewAnimator", _viewAnimator).Required();
    fields("gZone", _gZone).Required();
}

// Has to run before SetProjectile, which sizes the trigger and starts the hatch timer from these
// values.
void SoundBombProjectileController::Setup(float zoneForce, float zoneSize, float triggerZoneSize, float hatchTime,
                                          std::vector<AssetRef<EnemyData>> enemies) {
    _zoneForce = zoneForce;
    _zoneSize = zoneSize;
    _triggerZoneSize = triggerZoneSize;
    _hatchTime = hatchTime;
    _enemies = std::move(enemies);
}

void SoundBombProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    projectileEntity.Get<RotationComponent>().SetRadAngle(0);
    projectileEntity.Get<VelocityComponent>().Velocity = {};
    // This spline is also the flight flag: InFlight is true for as long as the component is on the
    // entity.
    AddMoveSplineComponent(projectileEntity, {position, targetPosition}, FlightTime);
    StartRoutine(Land());
    StartRoutine(HatchAfterTime());
    // Moves the lifetime far out so that hatching decides when the bomb ends; SoundZone sets it to
    // 0 once the zone has grown.
    SetLifetime(1000);

    // The trigger is an entity of its own, parented to the bomb, so it has its own collision
    // listener and can be destroyed on hatching while the bomb lives on to run the zone.
    _triggerZoneEntity = EntityFactory::CreateEmptyEntity();
    _triggerZoneEntity.Set(PositionComponent(position));
    SetParent(_triggerZoneEntity, projectileEntity);
    _triggerZone->CreateColliders(_triggerZoneEntity);
    SetRadius(_triggerZone->ActiveColliders(), _triggerZoneSize);
    _triggerZoneEntity.Get<CollisionListenersContainer>().AddEnterListener(this,
                                                                           &SoundBombProjectileController::OnTrigger);
}

void SoundBombProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    _viewAnimator->SetAnimation(ProjectileAnimation);
    _gZone->GetObject().SetActive(false);
    // Drops the handle, so no trigger from an earlier throw counts as armed.
    _triggerZoneEntity = {};
}

bool SoundBombProjectileController::InFlight() const {
    return ProjectileEntity().Has<MoveSplineComponent>();
}

// Only a landed, still armed bomb reacts, and only to an entity with a team other than the bomb's;
// anything without a team is ignored.
void SoundBombProjectileController::OnTrigger(Entity, Entity other) {
    const Entity bomb = ProjectileEntity();
    if (bomb.IsDead() || InFlight() || _triggerZoneEntity.IsNull() || _triggerZoneEntity.IsDead()) return;
    const auto* team = other.TryGet<TeamComponent>();
    if (!team || team->Team == TeamOf(bomb)) return;
    Hatch();
}

// Starts the landing animation early enough to finish at touchdown: for a flight of 1 second and
// an animation of 0.3, it starts after 0.7.
Routine SoundBombProjectileController::Land() {
    const float land = _viewAnimator->GetAnimationByName(LandAnimation).Duration();
    co_await TimeTracker::WaitForSeconds(FlightTime - land);
    _viewAnimator->SetAnimation(LandAnimation);
}

// The wait is counted from launch, flight included, so the hatch time must be longer than the
// flight for the timer to hatch the bomb. If the trigger was faster, the handle is already empty
// and nothing happens.
Routine SoundBombProjectileController::HatchAfterTime() {
    co_await TimeTracker::WaitForSeconds(_hatchTime);
    if (InFlight() || _triggerZoneEntity.IsNull() || _triggerZoneEntity.IsDead()) co_return;
    Hatch();
}

// Once only: the trigger goes first, and whatever comes while it is being removed finds it gone.
void SoundBombProjectileController::Hatch() {
    const Entity trigger = std::exchange(_triggerZoneEntity, {});
    // The destruction is delayed, so the trigger entity can still exist after this call; the
    // emptied handle is what disarms the bomb at once.
    Globals<DestroyEntityEvent>::PublishDelayed(trigger);
    StartRoutine(SoundZone());
}

Routine SoundBombProjectileController::SoundZone() {
    const Entity bomb = ProjectileEntity();
    _viewAnimator->SetAnimation(ExplosionAnimation);
    const Vec2 position = bomb.Get<PositionComponent>().Position();
    // One enemy per list entry, so an asset listed twice spawns twice, each at its own random
    // point within 0.5 units of the bomb.
    for (const AssetRef<EnemyData>& enemy : _enemies)
        Globals<SpawnEnemyEvent>::PublishDelayed(
            OfferedTo<const RunWorlds>(bomb.World()).ScenarioWorld(),
            {.EnemyData = enemy, .Count = 1, .SpawnPositions = {position + Random::InsideUnitCircle() * 0.5f}});
    _gZone->GetObject().SetActive(true);
    _gZone->SetupGZone(TeamOf(bomb), _zoneForce, 0.1f, Easing::None, CollisionType::OnStay);
    // The damage zone has its full size at once, while the push zone grows to the same radius over
    // half a second: with a zone size of 4, it is at 2 when progress is 0.5.
    _damageZone->CreateColliders(bomb);
    SetRadius(_damageZone->ActiveColliders(), _zoneSize);
    co_await TweenExtensions::Progress(
        0.5f, [this](float progress) { SetRadius(_gZone->GZoneColliders(), _zoneSize * progress); });
    SetLifetime(0);
}

void SoundWaveProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("damageZone", _damageZone).Required();
    fields("animator", _animator).Required();
}

void SoundWaveProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // Read after the base call has set the projectile up. The same duration drives the growth and
    // the push, so both last as long as the wave.
    _duration = LifetimeLeft();
    if (auto* push = projectileEntity.TryGet<GZoneComponent>()) push->Duration = _duration;
    _animator->SetAnimation("Idle");
    StartRoutine(Expand());
}

// Collider and view grow together from nothing, the view scaled to 0.9 of the radius: with a
// finish radius of 10, progress 0.5 gives a radius of 5 and a scale of 4.5.
Routine SoundWaveProjectileController::Expand() {
    _damageZone->CreateColliders(ProjectileEntity());
    for (Entity collider : _damageZone->ActiveColliders())
        collider.Get<ExistsInMultipleQuadrantsTag>();
    co_await TweenExtensions::Progress(_duration, [this](float progress) {
        const float radius = _finishRadius * progress;
        SetRadius(_damageZone->ActiveColliders(), radius);
        GetTransform().SetLocalScale(0.9f * radius);
    });
}

void SoundWavePartController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("damageZone", _damageZone).Required();
    fields("animator", _animator).Required();
}

// Must precede SetProjectile, which takes its scale and collider size from the radius. The target
// position and force are read later, at each push.
void SoundWavePartController::Setup(float zoneRadius, Vec2 targetPosition, float gForce) {
    _zoneRadius = zoneRadius;
    _targetPosition = targetPosition;
    _gForce = gForce;
}

void SoundWavePartController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // This part applies its force by hand in Push, so the zone component is taken off.
    projectileEntity.Del<GZoneComponent>();
    _animator->Restart();
    _animator->SetAnimation("Idle");
    GetTransform().SetLocalScale(_zoneRadius);
    _damageZone->CreateColliders(projectileEntity);
    // The collider reaches a tenth beyond the zone radius: 2 becomes 2.2.
    SetRadius(_damageZone->ActiveColliders(), _zoneRadius * 1.1f);
    projectileEntity.Get<CollisionListenersContainer>().AddEnterListener(this, &SoundWavePartController::Push);
}

// Pushes away from the target position given to Setup, not from this part. An entity exactly on
// that point gets a zero direction, which avoids dividing by zero. Immunity takes its share off
// the force: with a force of 8, an immunity of 0.25 leaves 6, and 1 leaves none.
void SoundWavePartController::Push(Entity, Entity other) const {
    if (other.IsDead()) return;
    const Vec2 away = other.Get<PositionComponent>().Position() - _targetPosition;
    const Vec2 direction = SqrLength(away) > 0 ? away / Length(away) : Vec2();
    const auto* immunity = other.TryGet<KnockbackImmunityComponent>();
    const float share = 1 - (immunity ? immunity->Value : 0);
    other.Set(GForceComponent{direction * (_gForce * share), Easing::Linear, 0, PushDuration});
}

void SpikeHitProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("damageZone", _damageZone).Required();
}

void SpikeHitProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // Without a velocity the hit stays where it was placed, and the fixed lifetime below ends it.
    projectileEntity.Del<VelocityComponent>();
    SetLifetime(1);
    _damageZone->CreateColliders(projectileEntity);
    SetRadius(_damageZone->ActiveColliders(), _zoneRadius * 1.1f);
}

} // namespace dravelund
