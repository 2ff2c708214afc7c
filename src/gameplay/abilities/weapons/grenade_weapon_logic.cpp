/*
 * Throws a volley of grenades one after another to points spread evenly round the owner, each of
 * which may burst into a ring of shrapnel. Fire draws one random offset and turns it by an equal
 * step for each throw. When shrapnel is on, it also subscribes a handler to the grenade's
 * explosion. The handler leads through HandleExplosionEvent to SpawnShrapnelAt, which may run long
 * after the throw and so checks again that grenade and owner are alive.
 */
#include "gameplay/abilities/weapons/grenade_weapon_logic.h"

#include "core/ecs/physics/motion_components.h"
#include "core/utils/math_extensions.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/vareroz_projectiles.h"
#include "gameplay/combat/projectiles/projectile_components.h"

#include <memory>

namespace dravelund {

void GrenadeWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("grenadeProjectile", GrenadeProjectile).Required();
    fields("explosionAreaScale", _explosionAreaScale).Positive();
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", _delayBetweenShots).Positive();
    fields("minDropRange", _minDropRange).AtLeast(0);
    fields("maxDropRange", _maxDropRange).AtLeast(0);
    fields("spawnsShrapnelOnExplosion", _spawnsShrapnelOnExplosion);
    fields("shrapnelProjectile", _shrapnelProjectile);
    fields("shrapnelCount", _shrapnelCount).AtLeast(0);
    fields.Check([this] { return _minDropRange <= _maxDropRange; }, "minDropRange exceeds maxDropRange");
    // SpawnShrapnelAt uses the shrapnel data untested and depends on this rule.
    fields.Check([this] { return !_spawnsShrapnelOnExplosion || bool(_shrapnelProjectile); },
                 "shrapnel needs a shrapnelProjectile");
}

Routine GrenadeWeaponLogic::Fire(Entity owner, Targets, float verticalOffset) {
    const int count = _projectileCount + ExtraProjectiles(owner);
    // Also keeps the step below from dividing by zero.
    if (count <= 0) co_return;
    // Drawn once for the volley, so all the grenades share one distance from their centre. With 4
    // of them the step is 90 degrees.
    Vec2 drop = RandomSignedOffset(_minDropRange, _maxDropRange);
    const float step = 2 * Pi / static_cast<float>(count);
    // A pooled controller outlives this copy of the logic, so the handler keeps it.
    const std::shared_ptr<BaseAbilityLogic> keep = weak_from_this().lock();
    for (int left = count; left > 0; --left) {
        drop = RotateVector(drop, step);
        const auto* velocity = owner.TryGet<VelocityComponent>();
        // The centre is where the owner would be after one more second at its present velocity, so
        // grenades land around a runner and not behind it. It is worked out anew for each throw;
        // without a velocity there is no lead.
        const Vec2 target = PositionOf(owner) + drop + (velocity ? velocity->Velocity : Vec2());
        const auto setup = [this, keep](GrenadeProjectileController& grenade, Entity) {
            grenade.Setup(_explosionAreaScale);
            if (!_spawnsShrapnelOnExplosion) return;
            // The handler takes itself off first: the pooled controller goes on to serve other throws.
            auto subscription = std::make_shared<Subscription>();
            *subscription = grenade.ExplosionEvent.Subscribe(
                &grenade, [this, keep, subscription](GrenadeProjectileController& exploded) {
                    // The handler was built before Subscribe returned its token, so it reads the
                    // token through the shared slot.
                    exploded.ExplosionEvent.Unsubscribe(*subscription);
                    HandleExplosionEvent(exploded);
                });
        };
        Launch<GrenadeProjectileController>(*GrenadeProjectile, owner, setup, MuzzleOf(owner, verticalOffset), target);
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

void GrenadeWeaponLogic::HandleExplosionEvent(GrenadeProjectileController& projectile) {
    const Entity entity = projectile.ProjectileEntity();
    if (entity.IsDead()) return;
    // The owner comes from the grenade itself, as Fire may be long over.
    SpawnShrapnelAt(entity.Get<ProjectileComponent>().ProjectileOwner, PositionOf(entity));
}

void GrenadeWeaponLogic::SpawnShrapnelAt(Entity owner, Vec2 position) {
    if (owner.IsDead()) return;
    for (int k = 0; k < _shrapnelCount; ++k) {
        // Angles start at straight up: 4 pieces fly at 0, 90, 180 and 270 degrees. A count of 0
        // skips the loop, so the division is never reached.
        const float turn = static_cast<float>(k) * 2 * Pi / static_cast<float>(_shrapnelCount);
        Launch(*_shrapnelProjectile, owner, position, position + RotateVector({0, 1}, turn));
    }
}

} // namespace dravelund
