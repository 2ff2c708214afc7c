/*
 * Hands the pool a counting wrapper around the caller's create function, and keeps the two counts
 * in step as objects come back.
 */
#include "core/utils/pool_container.h"

namespace dravelund {

void PoolContainer::Initialize(Pool::CreateFunction createPoolObjectFunction, int poolIncreaseSize) {
    _createPoolObjectFunction = std::move(createPoolObjectFunction);
    // It captures this container, so the container must not move while the pool can still create.
    const auto createAndCount = [this] {
        ++_allocated;
        return _createPoolObjectFunction();
    };
    _pool = Pool(createAndCount, poolIncreaseSize);
    _pool.PopulatePool(poolIncreaseSize);
    // The first batch went through the counter too, and is taken out again here.
    _allocated = 0;
}

void PoolContainer::Put(std::shared_ptr<IPoolObject> poolObject) {
    if (poolObject) --_taken;
    if (!poolObject || poolObject->IsAlive()) return _pool.Put(std::move(poolObject));
    poolObject->DestroySelf();
    --_allocated;
}

} // namespace dravelund
