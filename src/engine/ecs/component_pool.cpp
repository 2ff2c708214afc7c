#include "engine/ecs/component_pool.h"

#include <bit>

namespace dravelund::engine {

ComponentPool::~ComponentPool() {
    if (!_type.Destruct) return;
    for (std::size_t number = 0; number < _slotCount; ++number)
        _type.Destruct(Slot(number));
}

void* ComponentPool::Add(int entityIndex) {
    const auto index = static_cast<std::size_t>(entityIndex);
    if (index >= _byEntity.size()) _byEntity.resize(std::bit_ceil(index + 1));
    if (_freeSlots.empty()) return _byEntity[index] = NewSlot();

    void* slot = _freeSlots.back();
    _freeSlots.pop_back();
    _type.Reset(slot);
    return _byEntity[index] = slot;
}

void ComponentPool::Remove(int entityIndex) {
    void* slot = At(entityIndex);
    if (_type.Destruct) _type.Reset(slot); // lets go of whatever it holds now, not when the slot is next used
    _freeSlots.push_back(slot);
}

void* ComponentPool::Slot(std::size_t number) const {
    return _pages[number / PageLength].get() + number % PageLength * _type.Size;
}

// The free list has room for every slot from the start, so that a removal never allocates.
void* ComponentPool::NewSlot() {
    if (_slotCount == _pages.size() * PageLength) {
        _pages.push_back(std::make_unique_for_overwrite<std::byte[]>(PageLength * _type.Size));
        _freeSlots.reserve(_pages.size() * PageLength);
    }
    void* slot = Slot(_slotCount);
    _type.Construct(slot);
    ++_slotCount;
    return slot;
}

} // namespace dravelund::engine
