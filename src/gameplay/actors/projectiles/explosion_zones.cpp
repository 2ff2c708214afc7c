/*
 * Runs a standing blast whose length is that of its animation. The base class fixes the projectile
 * in place, grows the force zone and calls OpenArea and CloseArea at either end, where the
 * subclasses supply what the area does. The fiery one puts damaging colliders on the projectile
 * itself; the frosty one puts its colliders on a child and freezes through a listener. Setup must
 * come before SetProjectile, since the blast reads its force, size and team.
 */
#include "gameplay/actors/projectiles/explosion_zones.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/g_zone_entity_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/utils/tweens.h"
#include "gameplay/actors/actor_components.h"
#include "kit/animation/sheet_animator.h"

namespace dravelund {

namespace {

constexpr float LongestExplosion = 10; // Only a safety bound: the animation ends it.
constexpr float PushDuration = 0.1f;

} // namespace

void ExplosionZoneController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("viewAnimator", _viewAnimator).Required();
    fields("gZone", _gZone).Required();
}

void ExplosionZoneController::Setup(float zoneForce, float zoneSize, TeamEnum team) {
    _zoneForce = zoneForce;
    _zoneSize = zoneSize;
    _team = team;
}

void ExplosionZoneController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // The base call may have turned the projectile towards its target and set it moving, so both
    // are undone after it.
    projectileEntity.Get<RotationComponent>().SetRadAngle(0);
    projectileEntity.Get<VelocityComponent>().Velocity = {};
    SetLifetime(LongestExplosion);
    StartRoutine(Explode());
}

void ExplosionZoneController::CreateArea(ColliderPack& pack, Entity entity) const {
    pack.CreateColliders(entity);
    SetRadius(pack.ActiveColliders(), _zoneSize);
}

Routine ExplosionZoneController::Explode() {
    const float duration = _viewAnimator->SetAnimationAndGetDuration(ExplosionAnimation);
    _gZone->GetObject().SetActive(true);
    _gZone->SetupGZone(_team, _zoneForce, PushDuration, Easing::None, CollisionType::OnStay);
    OpenArea();
    // With a size of 4, the force zone has a radius of 2 halfway through, while the area opened
    // above already has 4.
    co_await TweenExtensions::Progress(
        duration, [this](float progress) { SetRadius(_gZone->GZoneColliders(), _zoneSize * progress); });
    // Replaces the long bound set at the start, so the projectile ends with its animation.
    SetLifetime(0);
    CloseArea();
}

void FieryExplosionProjectileController::Describe(Fields& fields) {
    ExplosionZoneController::Describe(fields);
    fields("damageZone", _damageZone).Required();
}

void FrostyExplosionProjectileController::Describe(Fields& fields) {
    ExplosionZoneController::Describe(fields);
    fields("triggerZone", _triggerZone).Required();
}

void FrostyExplosionProjectileController::Setup(float zoneForce, float zoneSize, TeamEnum team,
                                                const FreezeEffectComponent& freezeEffectComponent) {
    ExplosionZoneController::Setup(zoneForce, zoneSize, team);
    _freezeModifier = {freezeEffectComponent};
}

void FrostyExplosionProjectileController::ResetProjectile() {
    ExplosionZoneController::ResetProjectile();
    // A reused projectile would otherwise spare those whom its last blast froze.
    _freezingEntities.Clear();
}

// The colliders hang on a child, which goes with the projectile, so that their contacts are not hits.
void FrostyExplosionProjectileController::OpenArea() {
    _triggerZoneEntity = EntityFactory::CreateEmptyEntity();
    // The child takes the blast's position before its colliders are made, so that they belong to
    // the right place.
    _triggerZoneEntity.Set(ProjectileEntity().Get<PositionComponent>());
    SetParent(_triggerZoneEntity, ProjectileEntity());
    CreateArea(*_triggerZone, _triggerZoneEntity);
    _triggerZoneEntity.Get<CollisionListenersContainer>().AddEnterListener(
        this, &FrostyExplosionProjectileController::Freeze);
}

// The area goes in the next update, a step before the blast that it hangs on.
void FrostyExplosionProjectileController::CloseArea() {
    // The handle is emptied first, so a second call finds nothing to destroy. The child may also
    // have died along with the projectile.
    const Entity trigger = std::exchange(_triggerZoneEntity, {});
    if (trigger.IsAlive()) Globals<DestroyEntityEvent>::PublishDelayed(trigger);
}

void FrostyExplosionProjectileController::Freeze(Entity, Entity other) {
    const auto* team = other.TryGet<TeamComponent>();
    // Something without a team is frozen too, unless it is a boss. The set keeps one who leaves
    // and comes back from being frozen again.
    if (other.Has<BossTag>() || (team && team->Team == _team) || _freezingEntities.Contains(other)) return;
    _freezingEntities.Add(other);
    _freezeModifier.Apply(other);
}

} // namespace dravelund
