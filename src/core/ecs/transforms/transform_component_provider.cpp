/*
 * Fills the entity from its scene object, whose present position and scale become the first
 * values.
 */
#include "core/ecs/transforms/transform_component_provider.h"

#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace dravelund {

void TransformComponentProvider::Describe(Fields& fields) {
    fields("entityUpdatesTransform", _entityUpdatesTransform);
    fields("depthOffset", _depthOffset);
}

void TransformComponentProvider::SetupEntity(Entity entity) {
    // Get is called for its side effect, which adds the tag.
    if (_entityUpdatesTransform)
        entity.Get<DefaultTransformChunkTag>();
    else
        entity.Get<PositionFromTransformTag>();

    Transform& transform = GetTransform();
    entity.Get<RefComponent<Transform>>().Reference = transform;
    // This constructor marks the position dirty, so an entity that leads its object writes the
    // depth offset out at the first update.
    entity.Set(PositionComponent(transform.Position2D(), _depthOffset));
    entity.Get<ScaleComponent>().SetScale(transform.LocalScale().x);
}

} // namespace dravelund
