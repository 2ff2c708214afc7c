/*
 * Builds a chunk's entity around a pooled copy of its template: CreatePoolEntity makes the copies,
 * and CreateEntity ties one to a new entity together with the pool it came from.
 */
#include "gameplay/combat/world/base_chunk_entity_data.h"

#include "core/ecs/entity_factory.h"
#include "engine/scene/template.h"
#include "kit/view/entity_factory_extensions.h"

namespace dravelund {

void BaseChunkEntityData::Describe(Fields& fields) {
    fields("projectilePrefab", _projectilePrefab).Required();
}

Entity BaseChunkEntityData::CreateEntity() {
    const std::shared_ptr<PoolGameObject> element = GetPoolElement();
    const Entity entity = EntityFactory::CreateEmptyEntity();
    AddPoolObjectRef(entity, element, Pool());
    AddTransformComponents(entity, {}, element->GameObject->GetTransform());
    // The result is dropped: the call is there to put the component on the new entity.
    entity.Get<QuadrantItem>();
    return entity;
}

std::shared_ptr<IPoolObject> BaseChunkEntityData::CreatePoolEntity() {
    return std::make_shared<PoolGameObject>(*Instantiate(_projectilePrefab));
}

} // namespace dravelund
