#pragma once

#include <cstddef>

namespace dravelund::engine {

// Memory for small things that are made and dropped all the time (routine frames and strands, lifetimes): freed
// blocks are kept, in one list per size, and handed out again. Safe from any thread. The address sanitizer must see
// each block die, so under it this is plain new and delete.
void* TakeRecycled(std::size_t size);
void GiveRecycled(void* memory, std::size_t size);

// For std::allocate_shared, whose control block and object then come from recycled memory.
template <class T>
struct RecyclingAllocator {
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeRecycled(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) { GiveRecycled(memory, count * sizeof(T)); }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const {
        return true;
    }
};

} // namespace dravelund::engine
