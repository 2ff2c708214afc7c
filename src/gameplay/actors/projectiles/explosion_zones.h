#pragma once

#include "core/ecs/physics/entity_set.h"
#include "core/ecs/team.h"
#include "engine/routines/routine.h"
#include "gameplay/combat/effects/effect_modifiers.h"
#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

class GZoneEntityComponent;
class SheetAnimator;

// A blast that stays where it is for as long as its animation plays. Its area has its full size at once, while a force
// zone grows to that size. A negative force pulls.
class ExplosionZoneController : public ProjectileController {
public:
    static constexpr const char* ExplosionAnimation = "Explosion";

    void Describe(Fields& fields) override;
    void Setup(float zoneForce, float zoneSize, TeamEnum team);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

protected:
    // Gives the entity the pack's colliders, at the size of the zone.
    void CreateArea(ColliderPack& pack, Entity entity) const;

    TeamEnum _team = TeamEnum::Neutral;

private:
    bool _showAwakeColliders() const override { return false; }
    virtual void OpenArea() = 0;
    // As the blast ends, beside its lifetime.
    virtual void CloseArea() {}
    Routine Explode();

    Ref<SheetAnimator> _viewAnimator;
    Ref<GZoneEntityComponent> _gZone;
    float _zoneForce = 0;
    float _zoneSize = 0;
};

// Its area deals the projectile's damage.
class FieryExplosionProjectileController : public ExplosionZoneController {
public:
    void Describe(Fields& fields) override;

private:
    void OpenArea() override { CreateArea(*_damageZone, ProjectileEntity()); }

    Ref<ColliderPack> _damageZone;
};

// Its area does no harm, but freezes each member of another team once. Bosses are spared.
class FrostyExplosionProjectileController : public ExplosionZoneController {
public:
    void Describe(Fields& fields) override;
    void Setup(float zoneForce, float zoneSize, TeamEnum team, const FreezeEffectComponent& freezeEffectComponent);
    void ResetProjectile() override;

private:
    void OpenArea() override;
    void CloseArea() override;
    void Freeze(Entity trigger, Entity other);

    Ref<ColliderPack> _triggerZone;
    Entity _triggerZoneEntity;
    FreezeModifier _freezeModifier;
    EntitySet _freezingEntities;
};

inline constexpr UnusedFields UnusedByExplosions{
    .Speed = true, .Duration = true, .Knockback = true, .Penetration = true};

class FieryExplosionProjectileData : public ProjectileKind<FieryExplosionProjectileController, UnusedByExplosions> {};
class FrostyExplosionProjectileData : public ProjectileKind<FrostyExplosionProjectileController, UnusedByExplosions> {};

} // namespace dravelund
