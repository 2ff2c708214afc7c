#include "core/utils/pool_container.h"

namespace dravelund {

void PoolContainer::Initialize(Pool::CreateFunction createPoolObjectFunction, int poolIncreaseSize) {
    const auto createAndCount = [this, create = std::move(createPoolObjectFunction)] {
        ++_allocated;
        return create();
    };
    _pool = Pool(createAndCount, poolIncreaseSize);
    _pool.PopulatePool(poolIncreaseSize);
    _allocated = 0;
}

void PoolContainer::Put(std::shared_ptr<IPoolObject> poolObject) {
    if (poolObject) --_taken;
    if (!poolObject || poolObject->IsAlive()) return _pool.Put(std::move(poolObject));
    poolObject->DestroySelf();
    --_allocated;
}

} // namespace dravelund
