#pragma once

#include "engine/base/math.h"
#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

#include <span>

namespace dravelund {

class ColliderPack;

// On the top of a projectile's template. The object is pooled, so one controller serves many shots in turn.
class BaseProjectileController : public Component {
public:
    // The entity is complete and aimed. Most kinds take the second point as a target, and a few as a direction.
    virtual void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) = 0;
    // Once for each shot, when the object has gone back to its pool.
    virtual void ResetProjectile() = 0;
};

// All that a plain shot needs: it gives the entity its colliders. A kind with more to do calls these two hooks first
// and then starts routines of its own. It never destroys its entity, but sets its lifetime.
class ProjectileController : public BaseProjectileController {
public:
    void Describe(Fields& fields) override;
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override { StopAllRoutines(); }

    Entity ProjectileEntity() const { return _projectileEntity; }

protected:
    // Whether content may give the kind `awakeColliders`.
    virtual bool _showAwakeColliders() const { return true; }

    float LifetimeLeft() const;
    // 0 ends the shot. Nothing once the entity is gone.
    void SetLifetime(float seconds) const;
    static void SetRadius(std::span<const Entity> colliders, float radius);

    Ref<ColliderPack> _awakeColliders;

private:
    Entity _projectileEntity;
};

} // namespace dravelund
