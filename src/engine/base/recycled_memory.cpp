#include "engine/base/recycled_memory.h"

#include <array>
#include <mutex>
#include <new>
#include <utility>

namespace dravelund::engine {
namespace {

// Never gives memory back to the system: what a game frees, it soon needs again.
class Recycler {
public:
    void* Take(std::size_t size) {
        const std::size_t list = ListFor(size);
        if (list == NoList) return ::operator new(size);
        {
            const std::scoped_lock lock(_mutex);
            if (FreeBlock* block = _lists[list]) return std::exchange(_lists[list], block->Next);
        }
        return ::operator new((list + 1) * Step);
    }

    void Give(void* memory, std::size_t size) {
        const std::size_t list = ListFor(size);
        if (list == NoList) return ::operator delete(memory);
        const std::scoped_lock lock(_mutex);
        _lists[list] = new (memory) FreeBlock{_lists[list]};
    }

private:
    struct FreeBlock {
        FreeBlock* Next;
    };
    static constexpr std::size_t Step = 64;
    static constexpr std::size_t Lists = 32;
    static constexpr std::size_t NoList = Lists;

    static std::size_t ListFor(std::size_t size) {
        return !__has_feature(address_sanitizer) && size / Step < Lists ? size / Step : NoList;
    }

    std::mutex _mutex;
    std::array<FreeBlock*, Lists> _lists{};
};

Recycler& TheRecycler() {
    // Never destroyed, since memory may be given back as the process ends. It holds only free blocks, which no
    // application could tell from new ones.
    static Recycler* recycler = new Recycler;
    return *recycler;
}

} // namespace

void* TakeRecycled(std::size_t size) {
    return TheRecycler().Take(size);
}

void GiveRecycled(void* memory, std::size_t size) {
    TheRecycler().Give(memory, size);
}

} // namespace dravelund::engine
