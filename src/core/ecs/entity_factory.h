#pragma once

#include "core/ecs/physics/collider_components.h"
#include "engine/ecs/entity.h"

namespace dravelund {

// Makes bare entities and colliders in the game world.
class EntityFactory {
public:
    // Releases the scene objects that wait for an entity. It holds until that world is destroyed.
    static void Initialize(EcsWorld& world);
    static bool HasBeenInitialized();

    static Entity CreateEmptyEntity();

    // A collider that follows `parent`, reports its contacts to it and is destroyed with it.
    static Entity CreateChildColliderEntity(Entity parent, float radius, RLayer layer, Vec2 localPosition = {});

    // Enabled, whatever `collider` says. To collide, the entity also needs a position and a `QuadrantItem`.
    static void AddCircleColliderComponent(Entity entity, ColliderComponent collider);
};

} // namespace dravelund
