/*
 * Marks an owner with a holder component at equip, removes it at unequip, and turns reported kills
 * into blasts. KillExplosionSystem visits entities that have both a kill event and the matching
 * holder, rolls the chance kept in the holder, and calls Explosion on the logic that the holder
 * points back to. Explosion creates the projectile, configures it through a setup callback and
 * then passes it to InvokeProjectileCreation.
 */
#include "gameplay/abilities/explosions/kill_explosion_logics.h"

#include "core/ecs/team.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/explosion_zones.h"

namespace dravelund {

namespace {

// An owner without a TeamComponent counts as Neutral, so a blast can be set up for it too.
TeamEnum TeamOf(Entity owner) {
    const auto* team = owner.TryGet<TeamComponent>();
    return team ? team->Team : TeamEnum::Neutral;
}

// The two holders name their logic field differently; these overloads let one system template
// serve both. They must stand above KillExplosionSystem::Run, because argument-dependent lookup
// does not search an unnamed namespace.
AssetRef<FieryExplosionAbilityLogic> LogicOf(const FieryExplosionComponent& holder) {
    return holder.FieryExplosionAbilityLogic;
}

AssetRef<FrostyExplosionAbilityLogic> LogicOf(const FrostyExplosionComponent& holder) {
    return holder.FrostyExplosionAbilityLogic;
}

} // namespace

void KillExplosionAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("explosionChance", _explosionChance).Between(0, 1);
    fields("baseDamageIncrease", _baseDamageIncrease);
    fields("gForce", _gForce);
    fields("voidZoneSize", _voidZoneSize).AtLeast(0);
}

void FieryExplosionAbilityLogic::Describe(Fields& fields) {
    KillExplosionAbilityLogic::Describe(fields);
    fields("fieryExplosionProjectileData", _fieryExplosionProjectileData).Required();
}

void FieryExplosionAbilityLogic::OnAbilityEquip(Entity owner, Entity abilityEntity) {
    KillExplosionAbilityLogic::OnAbilityEquip(owner, abilityEntity);
    // The system rolls against the chance handed over here, so the holder has to be set again for
    // a changed _explosionChance to count.
    owner.Set(FieryExplosionComponent{*this, _explosionChance});
}

void FieryExplosionAbilityLogic::OnAbilityUnequip(Entity owner) {
    KillExplosionAbilityLogic::OnAbilityUnequip(owner);
    owner.Del<FieryExplosionComponent>();
}

void FieryExplosionAbilityLogic::Explosion(Entity owner, Vec2 position) {
    if (owner.IsDead()) return;
    // The team is captured by value before the projectile exists, while the force and the zone
    // size are read from this logic when the callback runs.
    const auto setup = [this, team = TeamOf(owner)](FieryExplosionProjectileController& blast, Entity) {
        blast.Setup(_gForce, _voidZoneSize, team);
    };
    const Entity blast = _fieryExplosionProjectileData->CreateProjectile<FieryExplosionProjectileController>(
        owner, setup, position, position, 1, _baseDamageIncrease);
    InvokeProjectileCreation(blast);
}

void FrostyExplosionAbilityLogic::Describe(Fields& fields) {
    KillExplosionAbilityLogic::Describe(fields);
    fields("frostyExplosionProjectileData", _frostyExplosionProjectileData).Required();
    fields("freezeEffectComponent", _freezeEffectComponent);
}

void FrostyExplosionAbilityLogic::OnAbilityEquip(Entity owner, Entity abilityEntity) {
    KillExplosionAbilityLogic::OnAbilityEquip(owner, abilityEntity);
    owner.Set(FrostyExplosionComponent{*this, _explosionChance});
}

void FrostyExplosionAbilityLogic::OnAbilityUnequip(Entity owner) {
    KillExplosionAbilityLogic::OnAbilityUnequip(owner);
    owner.Del<FrostyExplosionComponent>();
}

void FrostyExplosionAbilityLogic::Explosion(Entity owner, Vec2 position) {
    if (owner.IsDead()) return;
    const auto setup = [this, team = TeamOf(owner)](FrostyExplosionProjectileController& blast, Entity) {
        blast.Setup(_gForce, _voidZoneSize, team, _freezeEffectComponent);
    };
    const Entity blast = _frostyExplosionProjectileData->CreateProjectile<FrostyExplosionProjectileController>(
        owner, setup, position, position, 1, _baseDamageIncrease);
    InvokeProjectileCreation(blast);
}

// A roll equal to the chance still bursts. With a chance of 0.5, a roll of 0.3 or 0.5 bursts and
// 0.7 does not.
template <class Event, class Holder>
void KillExplosionSystem<Event, Holder>::Run() {
    for (auto [owner, kill, holder] : _kills)
        if (!(holder.ExplosionChance < Random::Value())) LogicOf(holder)->Explosion(owner, kill.Position);
}

// Run is defined in this source file, so other files can link only the pairs instantiated here. A
// new kind of explosion needs its own line and its own LogicOf overload.
template class KillExplosionSystem<FieryExplosionEvent, FieryExplosionComponent>;
template class KillExplosionSystem<FrostyExplosionEvent, FrostyExplosionComponent>;

} // namespace dravelund
