#pragma once

#include "engine/base/log.h"

#include <functional>
#include <memory>
#include <vector>

namespace dravelund {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    // It still exists, and may be handed out.
    virtual bool IsAlive() const = 0;
    virtual void OnExitPool() = 0;
    // Also for a new object.
    virtual void OnEnterPool() = 0;
    virtual void DestroySelf() = 0;
};

// Objects that are used again instead of being made anew: first in, first out, growing by a step when it runs dry.
// Waiting objects are kept in a ring, so that taking and putting allocate nothing once the pool has grown.
template <std::derived_from<IPoolObject> T>
class GenericPool {
public:
    using CreateFunction = std::function<std::shared_ptr<T>()>;

    explicit GenericPool(CreateFunction createObjectFunction, int increaseSize = 1)
        : _increaseSize(increaseSize), _createObjectFunction(std::move(createObjectFunction)) {}

    // Of the objects that wait.
    int Count() const { return static_cast<int>(_count); }
    bool IsEmpty() const { return _count == 0; }

    void PopulatePool(int count) {
        while (count-- > 0)
            Put(_createObjectFunction());
    }

    // An object that is put twice is handed out twice.
    void Put(std::shared_ptr<T> poolObject) {
        if (!poolObject) throw Error("There is no object to put into the pool");
        poolObject->OnEnterPool();
        if (_count == _pool.size()) Grow();
        _pool[(_first + _count++) % _pool.size()] = std::move(poolObject);
    }

    // Passes over objects that were destroyed while they waited.
    std::shared_ptr<T> Get() {
        std::shared_ptr<T> poolObject = TakeNext();
        while (!poolObject->IsAlive()) {
            Log::Error("Pool object is missing. Trying again");
            poolObject = TakeNext();
        }
        poolObject->OnExitPool();
        return poolObject;
    }

private:
    std::shared_ptr<T> TakeNext() {
        if (IsEmpty()) PopulatePool(_increaseSize);
        if (IsEmpty()) throw Error("The pool is empty and does not grow");
        std::shared_ptr<T> next = std::move(_pool[_first]);
        _first = (_first + 1) % _pool.size();
        --_count;
        return next;
    }

    void Grow() {
        std::vector<std::shared_ptr<T>> larger(std::max<std::size_t>(8, 2 * _pool.size()));
        for (std::size_t index = 0; index < _count; ++index)
            larger[index] = std::move(_pool[(_first + index) % _pool.size()]);
        _pool = std::move(larger);
        _first = 0;
    }

    std::vector<std::shared_ptr<T>> _pool;
    std::size_t _first = 0, _count = 0;
    int _increaseSize;
    CreateFunction _createObjectFunction;
};

} // namespace dravelund
