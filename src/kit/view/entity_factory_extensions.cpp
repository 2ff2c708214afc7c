/*
 * Gives an entity the components that link it to a pooled object, a transform, a sprite renderer
 * or a scene object. The entity's Get both attaches a component and returns it for filling in.
 */
#include "kit/view/entity_factory_extensions.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/ref_component.h"
#include "core/utils/pool_container.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "kit/color/color_components.h"

namespace dravelund {
inline namespace EntityFactoryExtensions {

void AddPoolObjectRef(Entity entity, std::shared_ptr<IPoolObject> poolObject, PoolContainer& poolContainer) {
    // The caller's share of the object moves into the component.
    entity.Get<RefComponent<IPoolObject>>().Reference = std::move(poolObject);
    entity.Get<ReturnToPullOnEntityDestructionComponent>().PoolContainer = poolContainer;
}

void PlaceWithTransform(Entity entity, Vec2 position, Transform& transform) {
    // The component and the transform get the same position at once, so they agree from the start.
    entity.Get<PositionComponent>().SetPosition(position);
    entity.Get<RefComponent<Transform>>().Reference = transform;
    transform.SetPosition({position, 0});
}

void AddSpriteRendererReferenceComponent(Entity entity, SpriteRenderer& spriteRenderer, Color defaultColor) {
    entity.Get<RefComponent<SpriteRenderer>>().Reference = spriteRenderer;
    // The colour is stored twice: as the current one, which may change, and as the default to go
    // back to.
    entity.Get<ColorComponent>().SetColor(defaultColor);
    entity.Get<DefaultColorComponent>().Color = defaultColor;
}

void AddSceneObjectRef(Entity entity, GameObject& object, bool destroyObjectWithEntity) {
    entity.Get<RefComponent<GameObject>>().Reference = object;
    // Called only to attach the tag; without it the object is not marked to go with the entity.
    if (destroyObjectWithEntity) entity.Get<DestroySceneObjectOnEntityDestructionTag>();
}

} // namespace EntityFactoryExtensions
} // namespace dravelund
