/*
 * Raises spires one by one at random targets within the distance band, then reacts to their bursts
 * through an event. Fire configures each spire as it launches and, if shards are wanted,
 * subscribes a handler to its explosion. That handler runs later, perhaps after Fire has ended, so
 * it takes the owner and position from the spire itself. The freeze setting applies to spires and
 * shards alike.
 */
#include "gameplay/abilities/weapons/freezing_vengeance_weapon_logic.h"

#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/orphan_projectiles.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/world/world_components.h"

namespace dravelund {

void FreezingVengeanceWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectile", Projectile).Required();
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", DelayBetweenShots).Positive();
    fields("applyFreezeOnHit", _applyFreezeOnHit);
    fields("freezeEffect", _freezeEffect);
    fields("minMaxRange", _minMaxRange);
    fields("spawnShatterProjectiles", _spawnShatterProjectiles);
    fields("shatterProjectilesCount", _shatterProjectilesCount).AtLeast(1);
    fields("shatterProjectile", _shatterProjectile);
    fields.Check([this] { return _minMaxRange.x <= _minMaxRange.y; }, "minMaxRange.x exceeds minMaxRange.y");
    // HandleExplosionEvent uses the shard data without a test of its own and relies on this check.
    fields.Check([this] { return !_spawnShatterProjectiles || bool(_shatterProjectile); },
                 "shards need a shatterProjectile");
}

Routine FreezingVengeanceWeaponLogic::Fire(Entity owner, Targets targets, float) {
    if (targets.IsEmpty()) co_return;
    // No more spires than targets: 5 wanted with 3 targets gives 3.
    const int count = std::min(_projectileCount + ExtraProjectiles(owner), targets.Count());
    // A pooled controller outlives this copy of the logic, so the handler keeps it.
    const std::shared_ptr<BaseAbilityLogic> keep = weak_from_this().lock();
    for (int left = count; left > 0; --left) {
        const std::optional<int> index = GetRandomTargetIndexInRange(_minMaxRange.x, _minMaxRange.y, targets);
        // With nobody inside the band the whole volley ends, not just this spire.
        if (!index) co_return;
        const Vec2 point = RandomOffset(targets[*index].EntityPosition, 0.3f);
        // The base damage bonus is added by hand, because the explosion's damage is passed to the
        // spire separately.
        const float explosionDamage = Projectile->ExplosionDamage + static_cast<float>(_baseDamageIncrease);
        const auto setup = [this, keep, explosionDamage](FreezingVengeanceProjectileController& spire, Entity) {
            spire.SetupProjectile(explosionDamage);
            if (!_spawnShatterProjectiles) return;
            // The handler takes itself off first: the pooled controller goes on to serve other shots.
            auto subscription = std::make_shared<Subscription>();
            *subscription = spire.ExplosionEvent.Subscribe(
                &spire, [this, keep, subscription](FreezingVengeanceProjectileController& burst, Entity entity) {
                    // The token exists only once Subscribe has returned, after this handler was
                    // built. Both therefore share one heap slot, which is filled by the time a
                    // burst reads it.
                    burst.ExplosionEvent.Unsubscribe(*subscription);
                    HandleExplosionEvent(entity);
                });
        };
        const Entity spire = Launch<FreezingVengeanceProjectileController>(*Projectile, owner, setup, point, point, 0);
        if (_applyFreezeOnHit) spire.Set(ProjectileFreezeOnHitComponent{{_freezeEffect}});
        if (!co_await Survives(owner, DelayBetweenShots)) co_return;
    }
}

void FreezingVengeanceWeaponLogic::HandleExplosionEvent(Entity projectileEntity) {
    if (projectileEntity.IsDead()) return;
    const Entity owner = projectileEntity.Get<ProjectileComponent>().ProjectileOwner;
    // The owner may have died between the launch and the burst, and then there are no shards.
    if (owner.IsDead()) return;
    const Vec2 from = PositionOf(projectileEntity);
    Vec2 direction = RotateVector({0, 1}, Random::Range(0.f, 2 * Pi));
    const float step = 2 * Pi / static_cast<float>(_shatterProjectilesCount);
    for (int k = 0; k < _shatterProjectilesCount; ++k) {
        // The turn builds up from shard to shard: 6 shards leave 60 degrees apart. Turning before
        // the first launch does no harm, since the starting angle is random anyway.
        direction = RotateVector(direction, step);
        // The target is one unit away and serves only to give a direction.
        const Entity shard = Launch(*_shatterProjectile, owner, from, from + direction);
        if (_applyFreezeOnHit) shard.Set(ProjectileFreezeOnHitComponent{{_freezeEffect}});
    }
}

} // namespace dravelund
