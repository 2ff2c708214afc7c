/*
 * Builds bare entities and circle colliders, and remembers per application whether the game world
 * has started. A child collider is linked to its parent, put in place and given its circle, and is
 * then listed in the parent's CollisionContainer. Making an entity asks WorldProvider for the
 * world and does not consult the started flag.
 */
#include "core/ecs/entity_factory.h"

#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/physics/quadrant_system.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/world_provider.h"
#include "engine/base/per_application.h"

namespace dravelund {
namespace {

// The game world once it has started; false again once that world is destroyed.
struct FactoryState {
    Ref<EcsWorld> _world;
};

Ref<EcsWorld>& StartedWorld() {
    return PerApplication<FactoryState>()._world;
}

} // namespace

void EntityFactory::Initialize(EcsWorld& world) {
    StartedWorld() = world;
}

bool EntityFactory::HasBeenInitialized() {
    return static_cast<bool>(StartedWorld());
}

Entity EntityFactory::CreateEmptyEntity() {
    return WorldProvider::DefaultWorld().NewEntity();
}

Entity EntityFactory::CreateChildColliderEntity(Entity parent, float radius, RLayer layer, Vec2 localPosition) {
    parent.Get<HasChildCollidersTag>();
    std::vector<Entity>& siblings = parent.Get<CollisionContainer>().ChildColliders;
    const Entity child = CreateEmptyEntity();
    child.Get<QuadrantItem>();
    SetParent(child, parent, localPosition);
    // SetParent only records the link, so this gives the child its position at once.
    MoveChild(child, parent);
    AddCircleColliderComponent(child, {.Radius = radius, .Layer = layer});
    siblings.push_back(child);
    return child;
}

void EntityFactory::AddCircleColliderComponent(Entity entity, ColliderComponent collider) {
    entity.Set(collider).Enabled = true;
    entity.Get<CollisionContainer>();
    // From a radius of half a cell the circle is at least one cell across, so one quadrant can't
    // be relied on to hold it.
    if (collider.Radius >= QuadrantSystem::QuadrantCellSize / 2) entity.Get<ExistsInMultipleQuadrantsTag>();
}

} // namespace dravelund
