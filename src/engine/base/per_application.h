#pragma once

#include "engine/base/namespaces.h"

#include <utility>

namespace dravelund::engine {
namespace detail {

template <class T, class Tag>
inline T* perApplication = nullptr;

void AtApplicationEnd(void (*destroy)());

} // namespace detail

// Process-wide state that starts afresh with each application, so that one process can start the game many times.
// Use it in place of any mutable static. The object is made on first use; Tag tells apart two objects of one type.
// Main thread only.
template <class T, class Tag = T>
T& PerApplication() {
    if (!detail::perApplication<T, Tag>) [[unlikely]] {
        detail::perApplication<T, Tag> = new T();
        detail::AtApplicationEnd([] { delete std::exchange(detail::perApplication<T, Tag>, nullptr); });
    }
    return *detail::perApplication<T, Tag>;
}

// Destroys all such objects, the youngest first. The application does this as it begins and ends.
void ResetPerApplicationState();

} // namespace dravelund::engine
