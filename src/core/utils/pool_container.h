#pragma once

#include "core/utils/generic_pool.h"
#include "engine/scene/component.h"

namespace dravelund {

// A pool that ends with its scene, and counts what it makes. Initialize it before anything else.
class PoolContainer : public Component {
public:
    using Pool = GenericPool<IPoolObject>;

    // Makes the first batch at once.
    void Initialize(Pool::CreateFunction createPoolObjectFunction, int poolIncreaseSize);

    std::shared_ptr<IPoolObject> Get() {
        ++_taken;
        return _pool.Get();
    }
    // A dead object is destroyed, and no longer counted.
    void Put(std::shared_ptr<IPoolObject> poolObject);

    bool IsEmpty() const { return _pool.IsEmpty(); }
    int Available() const { return _pool.Count(); }
    // Made after the first batch, less those that came back dead.
    int Allocated() const { return _allocated; }
    // Out of the pool now.
    int Taken() const { return _taken; }

private:
    Pool _pool{nullptr, 0};
    Pool::CreateFunction _createPoolObjectFunction;
    int _allocated = 0;
    int _taken = 0;
};

} // namespace dravelund
