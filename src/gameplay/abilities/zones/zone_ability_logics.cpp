#include "gameplay/abilities/zones/zone_ability_logics.h"

#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/content/fields.h"
#include "engine/routines/routine.h"
#include "gameplay/actors/projectiles/saint_projectiles.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/projectiles/projectile_data.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {

namespace {

// Made where the owner stands, it then follows the owner until its lifetime is over.
Entity RideOn(Entity owner, BaseProjectileData& zone, float lifetime) {
    const Vec2 position = owner.Get<PositionComponent>().Position();
    const Entity entity = zone.CreateProjectile(owner, position, position, 1, 0);
    SetParent(entity, owner);
    entity.Set(LifetimeComponent{lifetime});
    return entity;
}

} // namespace

void DamageZoneAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("zoneLifetime", _zoneLifetime).AtLeast(0);
    fields("freezeZoneProjectile", _freezeZoneProjectile).Required();
}

void DamageZoneAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsDead()) return;
    RideOn(owner, *_freezeZoneProjectile, _zoneLifetime);
    if (_hasVampirism) Start(owner.World(), LendVampirism(owner));
}

Routine DamageZoneAbilityLogic::LendVampirism(Entity owner) const {
    const GenericStatModifier<VampirismComponent> vampirism(_vampirismValue, StackingMethod::Additive);
    vampirism.Apply(owner);
    co_await WaitForSeconds(_zoneLifetime);
    if (owner.IsAlive()) vampirism.Revert(owner);
}

void FreezeZoneAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("zoneLifetime", _zoneLifetime).AtLeast(0);
    fields("freezeZoneProjectile", _freezeZoneProjectile).Required();
    fields("freezeEffectComponent", _freezeEffectComponent);
}

void FreezeZoneAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsDead()) return;
    const Entity zone = RideOn(owner, *_freezeZoneProjectile, _zoneLifetime);
    zone.Set(ProjectileFreezeOnHitComponent{{_freezeEffectComponent}});
}

void InPlaceVortexAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("duration", _duration).Positive();
    fields("damageTickRate", _damageTickRate).Required().Positive();
    fields("pullForce", _pullForce);
    fields("size", _size).Positive();
    fields("vortexProjectile", _vortexProjectile).Required();
}

void InPlaceVortexAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsDead()) return;
    const Vec2 at = owner.Get<PositionComponent>().Position();
    InvokeProjectileCreation(_vortexProjectile->CreateProjectile<SaintVortexProjectileController>(
        owner,
        [&](SaintVortexProjectileController& controller, Entity) {
            controller.Setup(_damageTickRate, _pullForce, _duration, _size);
        },
        at, at, 1, 0));
}

} // namespace dravelund
