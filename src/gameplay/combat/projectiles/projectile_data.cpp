/*
 * Builds projectiles from content data: Describe declares the fields, and both public forms of
 * CreateProjectile go through Create. Create checks its input, lets CreateEntity take a scene
 * object from the pool and attach the components, runs the caller's setup, then aims and starts
 * the result. The steps share the entity's components, so each sees what the earlier ones changed.
 * The pooled object outlives a single shot, which is why its controller is reset on the way back
 * to the pool.
 */
#include "gameplay/combat/projectiles/projectile_data.h"

#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/world_space.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/view/entity_factory_extensions.h"

#include <limits>

namespace dravelund {

namespace {

constexpr float KnockbackDuration = 0.3f;

// Any offset that a float can divide by gives a direction: only a target on the start itself gives none.
Vec2 DirectionOf(Vec2 offset) {
    const float squared = SqrLength(offset);
    // An offset of (3, 4) has a squared length of 25 and gives (0.6, 0.8).
    return squared > std::numeric_limits<float>::min() ? offset / std::sqrt(squared) : Vec2();
}

// The handler removes itself when it runs, so a reused object carries one subscription per launch
// instead of gathering them.
void ResetWhenPooled(PooledProjectile& view) {
    view.OnEnterPoolEvent.Subscribe(view.Component.Get(), [&view] {
        view.OnEnterPoolEvent.Unsubscribe(view.Component.Get());
        view.Component->ResetProjectile();
    });
}

} // namespace

void BaseProjectileData::Describe(Fields& fields) {
    if (_showDamage()) fields("damage", _damage);
    if (_showSpeed()) fields("speed", _speed).AtLeast(0);
    if (_showDuration()) fields("duration", _duration).AtLeast(0);
    // Unlike speed and duration this has no lower limit; Create treats any value but 0 as a
    // knockback.
    if (_showKnockback()) fields("knockbackForce", _knockbackForce);
    fields("damageType", _damageType);
    if (_showUsePenetrationLogic()) {
        fields("usePenetrationLogic", _usePenetrationLogic);
        fields("penetrationCount", _penetrationCount).AtLeast(0);
    }
    fields("applyVertigoEffectOnHit", _applyVertigoEffectOnHit);
    fields("requiresRotation", RequiresRotation);
}

Entity BaseProjectileData::CreateEntity() {
    const auto view = GetPoolElement();
    const Entity projectile = EntityFactory::CreateEmptyEntity();
    AddPoolObjectRef(projectile, view, Pool());
    AddTransformComponents(projectile, {}, view->GameObject->GetTransform());
    projectile.Get<RotationComponent>().SetRadAngle(0);
    projectile.Get<QuadrantItem>();
    projectile.Get<DestroyOnExitWorldSpaceTag>();
    projectile.Set(DamageComponent{_damage, _damageType});
    projectile.Set(SpeedComponent(_speed));
    projectile.Get<VelocityComponent>();
    projectile.Set(LifetimeComponent{_duration});
    // Without this component ProjectilePenetrationCountSystem passes the projectile by, so hits do
    // not use it up there.
    if (_usePenetrationLogic) projectile.Set(ProjectilePenetrationComponent{_penetrationCount});
    if (_applyVertigoEffectOnHit) projectile.Get<ApplyVertigoOnHitTag>();
    return projectile;
}

// The cast to a reference throws if the pooled object is of another type; CreatePoolEntity makes
// the type expected here.
PooledProjectile& BaseProjectileData::ViewOf(Entity projectile) {
    return dynamic_cast<PooledProjectile&>(*projectile.Get<RefComponent<IPoolObject>>().Reference);
}

std::shared_ptr<IPoolObject> BaseProjectileData::CreatePoolEntity() {
    return std::make_shared<PooledProjectile>(Instantiate(_projectileTemplate())->GetObject());
}

Entity BaseProjectileData::Create(Entity owner, const SetupAction& setup, Vec2 position, Vec2 targetPosition,
                                  float velocityMultiplier, int baseDamageUp) {
    // An infinite target would otherwise reach DirectionOf, where infinity divided by infinity
    // makes the velocity not-a-number.
    if (!std::isfinite(targetPosition.x) || !std::isfinite(targetPosition.y))
        throw Error("Target position {0} is incorrect!", Format("({0}, {1})", targetPosition.x, targetPosition.y));
    const ProjectileComponent ownership(owner);

    const Entity projectile = CreateEntity();
    projectile.Set(ownership);
    if (_knockbackForce != 0)
        projectile.Set(GZoneComponent{_knockbackForce, Easing::Linear, KnockbackDuration, ownership.ProjectileTeam,
                                      CollisionType::OnEnter});

    PooledProjectile& view = ViewOf(projectile);
    // Setup comes before the damage bonus and Aim, so a speed it sets counts in the velocity.
    if (setup) setup(*view.Component, projectile);
    projectile.Get<DamageComponent>().AddDamage(static_cast<float>(baseDamageUp));
    Aim(projectile, position, targetPosition, velocityMultiplier);
    view.Component->SetProjectile(projectile, position, targetPosition);
    ResetWhenPooled(view);
    return projectile;
}

// With a speed of 6, a multiplier of 1.5 and an offset of (3, 4), the velocity is (5.4, 7.2). The
// speed is read once here; a later change to the stat does not alter the velocity by itself.
void BaseProjectileData::Aim(Entity projectile, Vec2 position, Vec2 targetPosition, float velocityMultiplier) const {
    const Vec2 direction = DirectionOf(targetPosition - position);
    const float angle = RequiresRotation ? AngleOfFlight(direction) : 0;
    projectile.Get<PositionComponent>().SetPosition(position);
    projectile.Get<RotationComponent>().SetRadAngle(angle);
    projectile.Get<VelocityComponent>().Velocity =
        direction * (projectile.Get<SpeedComponent>().GetClampedValue() * velocityMultiplier);

    // The scene object gets the same place and angle as the components, so both agree from the
    // start.
    Transform& transform = *projectile.Get<RefComponent<Transform>>().Reference;
    transform.SetPosition({position, 0});
    transform.SetAngle(angle);
}

} // namespace dravelund
