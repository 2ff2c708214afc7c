#pragma once

#include "core/ecs/entity_data.h"
#include "core/utils/pool_game_object.h"
#include "engine/scene/template.h"
#include "gameplay/actors/projectiles/projectile_controller.h"
#include "gameplay/combat/damage/damage_components.h"

#include <functional>

namespace dravelund {

using PooledProjectile = PoolComponent<BaseProjectileController>;

// The common fields that a kind of projectile has no use for. Content may not set them.
struct UnusedFields {
    bool Damage = false;
    bool Speed = false;
    bool Duration = false;
    bool Knockback = false;
    bool Penetration = false;
};

// One kind of shot, zone, beam or wave: an entity with a pooled scene object, whose controller does the rest.
class BaseProjectileData : public PoolEntityData<PooledProjectile> {
public:
    void Describe(Fields& fields) override;
    // Neither owned nor aimed. An override calls this one first.
    Entity CreateEntity() override;

    // Launches one for a living owner. With the target at the start it stands still. Throws, having made nothing, when
    // the target is not finite.
    Entity CreateProjectile(Entity projectileOwner, Vec2 position, Vec2 targetPosition, float velocityMultiplier,
                            int baseDamageUp) {
        return Create(projectileOwner, nullptr, position, targetPosition, velocityMultiplier, baseDamageUp);
    }

    // The same, but first calls setupAction(T& controller, Entity), before the projectile is placed and started.
    template <std::derived_from<BaseProjectileController> T>
    Entity CreateProjectile(Entity projectileOwner, std::invocable<T&, Entity> auto setupAction, Vec2 position,
                            Vec2 targetPosition, float velocityMultiplier, int baseDamageUp) {
        const auto setup = [&](BaseProjectileController& controller, Entity entity) {
            T* typed = dynamic_cast<T*>(&controller);
            if (!typed) throw Error("The template of {0} has no {1}", Name(), TypeName<T>());
            setupAction(*typed, entity);
        };
        return Create(projectileOwner, setup, position, targetPosition, velocityMultiplier, baseDamageUp);
    }

protected:
    // Asked for each new object of the pool.
    virtual Ref<BaseProjectileController> _projectileTemplate() const = 0;
    // Which of the common fields the kind has a use for, and so lets content set. Each follows the kind's
    // UnusedFields.
    virtual bool _showDamage() const { return !Unused().Damage; }
    virtual bool _showSpeed() const { return !Unused().Speed; }
    virtual bool _showDuration() const { return !Unused().Duration; }
    virtual bool _showKnockback() const { return !Unused().Knockback; }
    virtual bool _showUsePenetrationLogic() const { return !Unused().Penetration; }
    virtual UnusedFields Unused() const { return {}; }

    static PooledProjectile& ViewOf(Entity projectile);

private:
    // Hands a kind its own parameters before the projectile is placed.
    using SetupAction = std::function<void(BaseProjectileController&, Entity)>;

    PoolSettings GetPoolSettings() const override { return {._poolIncreaseSize = 2}; }
    std::shared_ptr<IPoolObject> CreatePoolEntity() override;

    Entity Create(Entity owner, const SetupAction& setup, Vec2 position, Vec2 targetPosition, float velocityMultiplier,
                  int baseDamageUp);
    void Aim(Entity projectile, Vec2 position, Vec2 targetPosition, float velocityMultiplier) const;

    float _damage = 0;

protected:
    float _speed = 0;

private:
    float _duration = 0;
    float _knockbackForce = 0;
    DamageTypeEnum _damageType = DamageTypeEnum::Physical;
    bool _usePenetrationLogic = false;
    int _penetrationCount = 0;
    bool _applyVertigoEffectOnHit = false;

public:
    bool RequiresRotation = true; // Whether it is turned to face its flight.
};

// The base of a kind whose `template` carries this controller:
//
//     class SpikeProjectileData : public ProjectileKind<SpikeController, UnusedFields{.Speed = true}> {};
template <class Controller, UnusedFields KindUnused = UnusedFields{}>
class ProjectileKind : public BaseProjectileData {
public:
    void Describe(Fields& fields) override {
        BaseProjectileData::Describe(fields);
        fields("template", _template).Required();
    }

private:
    Ref<BaseProjectileController> _projectileTemplate() const override { return *_template; }
    UnusedFields Unused() const override { return KindUnused; }

    Template<Controller> _template;
};

// A projectile with any controller. Start from projectiles/_plain.
class ProjectileData : public ProjectileKind<BaseProjectileController> {};

} // namespace dravelund
