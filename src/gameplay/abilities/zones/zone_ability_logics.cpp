/*
 * Puts an area effect where the owner stands, in three variants that all do nothing for a dead
 * owner. The damage and freeze zones share the two helpers, which create the zone and then tie it
 * to the owner with a lifetime. The vortex goes its own way: it has no parent, so it stays behind
 * when the owner moves, and its duration goes to its controller. Only the vampirism loan needs a
 * routine, because it must be taken back later.
 */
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

// Made where the owner stands.
Entity CreateZone(Entity owner, BaseProjectileData& zone) {
    // Read from the owner, so callers check that it is alive first. Start and end are the same
    // point, which gives the zone no travel of its own.
    const Vec2 position = owner.Get<PositionComponent>().Position();
    return zone.CreateProjectile(owner, position, position, 1, 0);
}

// The zone follows the owner until its lifetime is over.
void RideOn(Entity owner, Entity zone, float lifetime) {
    SetParent(zone, owner);
    zone.Set(LifetimeComponent{lifetime});
}

} // namespace

void DamageZoneAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("zoneLifetime", _zoneLifetime).AtLeast(0);
    fields("freezeZoneProjectile", _freezeZoneProjectile).Required();
}

void DamageZoneAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsDead()) return;
    RideOn(owner, CreateZone(owner, *_freezeZoneProjectile), _zoneLifetime);
    // The loan keeps its own time and is not tied to the zone, so it lasts the full zone lifetime
    // even if the zone goes sooner.
    if (_hasVampirism) Start(owner.World(), LendVampirism(owner));
}

Routine DamageZoneAbilityLogic::LendVampirism(Entity owner) const {
    // One modifier serves both the apply and the revert, so what is taken back matches what was
    // lent. An owner that died meanwhile is left alone.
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
    const Entity zone = CreateZone(owner, *_freezeZoneProjectile);
    // Set on this zone alone and not on the shared projectile asset, so each ability can bring its
    // own freeze.
    zone.Set(ProjectileFreezeOnHitComponent{{_freezeEffectComponent}});
    RideOn(owner, zone, _zoneLifetime);
}

void InPlaceVortexAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("duration", _duration).Positive();
    // The member starts at 0, which is not positive, so the data has to supply a value.
    fields("damageTickRate", _damageTickRate).Required().Positive();
    fields("pullForce", _pullForce);
    fields("size", _size).Positive();
    fields("vortexProjectile", _vortexProjectile).Required();
}

void InPlaceVortexAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsDead()) return;
    const Vec2 at = owner.Get<PositionComponent>().Position();
    // Announced only after creation has returned the finished entity. The lambda may capture by
    // reference because it is used within this one statement.
    InvokeProjectileCreation(_vortexProjectile->CreateProjectile<SaintVortexProjectileController>(
        owner,
        [&](SaintVortexProjectileController& controller, Entity) {
            controller.Setup(_damageTickRate, _pullForce, _duration, _size);
        },
        at, at, 1, 0));
}

} // namespace dravelund
