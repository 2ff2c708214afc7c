#pragma once

#include "core/ecs/entity_data.h"
#include "core/utils/pool_game_object.h"

namespace dravelund {

// A kind of world chunk, drawn by a pooled copy of its template.
class BaseChunkEntityData : public PoolEntityData<PoolGameObject> {
public:
    void Describe(Fields& fields) override;
    // At the origin.
    Entity CreateEntity() override;

protected:
    PoolSettings GetPoolSettings() const override { return {._poolIncreaseSize = 2, ._maxSize = 36}; }
    std::shared_ptr<IPoolObject> CreatePoolEntity() override;

private:
    Template<GameObject> _projectilePrefab;
};

} // namespace dravelund
