#pragma once

#include "core/ecs/transforms/transform_components.h"
#include "engine/base/color.h"

#include <memory>

// What entity factories use to tie a new, living entity to things in the scene.
namespace dravelund {

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine
class IPoolObject;
class PoolContainer;

inline namespace EntityFactoryExtensions {

// The object goes back to the pool when the entity is destroyed.
void AddPoolObjectRef(Entity entity, std::shared_ptr<IPoolObject> poolObject, PoolContainer& poolContainer);

// Puts both at the position. The transform follows from there on only if the entity has a chunk tag.
void PlaceWithTransform(Entity entity, Vec2 position, Transform& transform);

template <std::derived_from<ITransformChunkTag> ChunkTag = DefaultTransformChunkTag>
void AddTransformComponents(Entity entity, Vec2 position, Transform& transform) {
    PlaceWithTransform(entity, position, transform);
    entity.Get<ChunkTag>();
}

void AddSpriteRendererReferenceComponent(Entity entity, SpriteRenderer& spriteRenderer, Color defaultColor);
void AddSceneObjectRef(Entity entity, GameObject& object, bool destroyObjectWithEntity);

} // namespace EntityFactoryExtensions
} // namespace dravelund
