/*
 * Builds the zone from projectile parts: one entity carries the owner, team, position and damage,
 * and a child collider gives it its radius.
 */
#include "gameplay/combat/projectiles/damage_zone.h"

#include "core/ecs/entity_factory.h"
#include "core/ecs/transforms/transform_components.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"

namespace dravelund {

inline namespace EntityFactoryExtensions {

Entity CreateDamageZone(Entity owner, Vec2 position, float damage, float radius) {
    const Entity zone = EntityFactory::CreateEmptyEntity();
    // The constructor reads the owner's team at this moment; a later change of team does not reach
    // the zone.
    zone.Set(ProjectileComponent(owner));
    zone.Get<QuadrantItem>();
    zone.Set(PositionComponent(position));
    zone.Set(DamageComponent{damage, DamageTypeEnum::Physical});
    EntityFactory::CreateChildColliderEntity(zone, radius, RLayer::ProjectileLayer);
    return zone;
}

} // namespace EntityFactoryExtensions

} // namespace dravelund
