#pragma once

#include "engine/base/owner.h"
#include "engine/ecs/component_pool.h"
#include "engine/ecs/entity.h"

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace dravelund::engine {

class FilterRows;
struct FilterTerm;

// Owns entities and their components. When it is destroyed its entities are dead and its filters empty.
// Main thread only.
class EcsWorld : public Owner {
public:
    EcsWorld();
    EcsWorld(const EcsWorld&) = delete;
    EcsWorld& operator=(const EcsWorld&) = delete;
    ~EcsWorld() override;

    // Alive although empty, until it is destroyed or loses its last component. Throws once the world is destroyed.
    Entity NewEntity();
    int EntityCount() const;

    // Ends the world before the object itself goes. A second call does nothing.
    void Destroy();
    bool IsAlive() const { return _number != 0; }

private:
    friend class Entity;
    friend class FilterBase;
    friend class FilterRows;
    friend class SystemList;

    static constexpr unsigned MaxComponentTypes = 1024;
    static constexpr unsigned WordBits = 64;
    static constexpr unsigned WordCount = MaxComponentTypes / WordBits;

    struct Slot {
        std::uint32_t Generation = 0; // 0 while the slot is free
        int ComponentCount = 0;
    };
    struct TypeState {
        std::unique_ptr<ComponentPool> Pool; // none for a tag
        std::vector<FilterRows*> RequiredBy;
        std::vector<FilterRows*> ExcludedBy;
        // Those whose first required component this is. A filter holds only entities that have all it requires, so
        // a destroyed entity need leave only these.
        std::vector<FilterRows*> FirstRequiredBy;
    };

    static EcsWorld* Of(Entity entity);

    Entity EntityAt(int index) const {
        return {_number << Entity::IndexBits | static_cast<std::uint32_t>(index), _slots[index].Generation};
    }
    bool Has(int index, const ComponentType& type) const {
        return (_masks[type.Id / WordBits][index] >> type.Id % WordBits & 1) != 0;
    }
    void Flip(int index, const ComponentType& type) {
        _masks[type.Id / WordBits][index] ^= std::uint64_t{1} << type.Id % WordBits;
    }
    void* ComponentAt(int index, const ComponentType& type) const {
        return type.Size > 0 ? _types[type.Id].Pool->At(index) : nullptr;
    }

    void* Add(int index, ComponentType& type);
    void Remove(int index, const ComponentType& type);
    void DestroyEntity(int index);
    void Introduce(ComponentType& type);
    std::shared_ptr<FilterRows> RowsFor(std::span<const FilterTerm> terms);

    std::uint32_t _number = 0;
    std::vector<Slot> _slots;
    // A bit per entity and component type. Each word of the mask is an array by entity, to stay dense in the cache.
    std::array<std::vector<std::uint64_t>, WordCount> _masks;
    std::vector<int> _freeIndices;
    std::vector<TypeState> _types;                       // by component id
    std::array<bool, MaxComponentTypes> _isIntroduced{}; // by component id: it has a state, and a pool unless a tag
    std::unordered_map<const FilterTerm*, std::shared_ptr<FilterRows>> _filters;
};

} // namespace dravelund::engine
