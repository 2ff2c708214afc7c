/*
 * Spawns a ring of saws in a single pass, with no waits between them. A saw does not orbit by
 * itself: it hangs from an empty pivot entity, and the pivot hangs from the owner. The pivot's
 * torque swings the saw round, while the link to the owner carries both along as it moves. Fire
 * keeps no hold on them afterwards, so their lifetimes have to end them.
 */
#include "gameplay/abilities/weapons/chainsaw_weapon_logic.h"

#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/chainsaw.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {

void ChainsawWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("chainsawProjectileData", ChainsawProjectileData).Required();
    fields("radius", _radius).AtLeast(0);
    fields("damageTickRate", _damageTickRate).AtLeast(0.05f);
    fields("fliesAwayOnEnd", _fliesAwayOnEnd);
    fields("pushForce", _pushForce);
    fields("pushDamage", _pushDamage).AtLeast(0);
    fields("projectilesCount", _projectilesCount).AtLeast(1);
    fields("maxProjectiles", _maxProjectiles).AtLeast(1);
    fields("bloodDotModifier", _bloodDotModifier);
}

Routine ChainsawWeaponLogic::Fire(Entity owner, Targets, float verticalOffset) {
    const bool upgraded = owner.Has<EnableChainsawUpgradeTag>();
    const Vec2 centre = PositionOf(owner);
    // The cap covers extra projectiles too: 3 saws with 9 extra and a cap of 10 give 10, not 12.
    const int count = std::min(_maxProjectiles, _projectilesCount + ExtraProjectiles(owner));
    for (int i = 0; i < count; ++i) {
        const Entity saw = ChainsawProjectileData->CreateProjectile<ChainsawProjectileController>(
            owner,
            [&](ChainsawProjectileController& controller, Entity entity) {
                controller.Setup(_damageTickRate, _fliesAwayOnEnd, _pushForce, _pushDamage);
                if (upgraded) entity.Get<DamageComponent>().MultiplyDamage(UpgradedDamage);
            },
            centre, centre, 1, _baseDamageIncrease);
        saw.Set(ProjectileBloodDotEffectOnHitComponent{_bloodDotModifier});
        InvokeProjectileCreation(saw);

        const Entity pivot = EntityFactory::CreateEmptyEntity();
        pivot.Get<PositionComponent>().SetPosition(centre);
        // The casts keep the fraction, which whole-number division would turn into 0 for each saw.
        // With 4 saws the pivots start at 0, a quarter, a half and three quarters of a turn.
        pivot.Get<RotationComponent>().SetRadAngle(static_cast<float>(i) / static_cast<float>(count) * 2 * Pi);
        pivot.Set(TorqueComponent{upgraded ? UpgradedPivotSpeed : PivotSpeed});
        SetParent(pivot, owner, {0, verticalOffset});
        // The pivot gets the saw's own lifetime, so that it does not stay on the owner once its
        // saw has run out.
        pivot.Set(LifetimeComponent{saw.Get<LifetimeComponent>().Lifetime});
        SetParent(saw, pivot, {0, _radius});
    }
    co_return;
}

} // namespace dravelund
