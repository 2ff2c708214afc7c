#pragma once

#include "engine/ecs/component_type.h"

#include <memory>
#include <vector>

namespace dravelund::engine {

// The components of one type in one world, in pages that never move. A freed slot keeps holding a valid object, so a
// reference kept for too long reads nonsense but corrupts nothing.
class ComponentPool {
public:
    explicit ComponentPool(const ComponentType& type) : _type(type) {}
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;
    ~ComponentPool();

    // `At` and `Remove` expect the entity to have the component, `Add` expects it not to.
    void* At(int entityIndex) const { return _byEntity[entityIndex]; }
    void* Add(int entityIndex);
    void Remove(int entityIndex);
    // Asks for the line that `At` and `Remove` read.
    void Prepare(int entityIndex) const {
        __builtin_prefetch(static_cast<const void*>(_byEntity.data() + entityIndex));
    }

private:
    static constexpr std::size_t PageLength = 256;

    void* Slot(std::size_t number) const;
    void* NewSlot();

    const ComponentType& _type;
    std::vector<void*> _byEntity;
    std::vector<void*> _freeSlots;
    std::vector<std::unique_ptr<std::byte[]>> _pages;
    std::size_t _slotCount = 0;
};

} // namespace dravelund::engine
