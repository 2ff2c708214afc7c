#pragma once

#include "engine/base/ref.h"

namespace dravelund {

class IPoolObject;

// Ties an entity to a scene object, a scene component or an asset, which it does not own.
template <class T>
struct RefComponent {
    Ref<T> Reference;
};

// A pooled object is held by whoever has taken it out of its pool.
template <>
struct RefComponent<IPoolObject> {
    std::shared_ptr<IPoolObject> Reference;
};

} // namespace dravelund
