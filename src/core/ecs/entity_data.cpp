#include "core/ecs/entity_data.h"

#include "engine/scene/game_object.h"

namespace dravelund {

bool BasePoolEntityData::CanCreate(bool ignoreMaxSize) {
    const PoolSettings settings = GetPoolSettings();
    // Without a cap the pool is left alone: a kind that is drawn as a quad has nothing to fill one with.
    return ignoreMaxSize || !settings._capMaxSize || !Pool().IsEmpty() || Pool().Allocated() < settings._maxSize;
}

PoolContainer& BasePoolEntityData::Pool() {
    if (!_poolContainer) SetupPool();
    return *_poolContainer;
}

std::shared_ptr<IPoolObject> BasePoolEntityData::TakeFromPool(bool ignoreMaxSize) {
    if (!CanCreate(ignoreMaxSize))
        throw Error("Cannot create more entities. Reached pool cap at {0}", GetPoolSettings()._maxSize);
    return Pool().Get();
}

void BasePoolEntityData::SetupPool() {
    _poolContainer = GameObject::Create("Pool " + Name()).AddComponent<PoolContainer>();
    _poolContainer->Initialize([this] { return CreatePoolEntity(); }, GetPoolSettings()._poolIncreaseSize);
}

} // namespace dravelund
