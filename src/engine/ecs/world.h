#pragma once

#include "engine/base/owner.h"
#include "engine/ecs/entity.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace dravelund::engine {

class ComponentPool;
class FilterRows;
struct FilterTerm;

// Owns entities and their components. When it is destroyed its entities are dead and its filters empty.
// Main thread only.
class EcsWorld : public Owner {
public:
    EcsWorld();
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

    struct Components;
    struct TypeState;

    static EcsWorld* Of(Entity entity);

    Entity EntityAt(int index) const;
    bool Has(int index, const ComponentType& type) const;
    bool Matches(int index, std::span<const FilterTerm> terms) const;
    void* ComponentAt(int index, const ComponentType& type) const;
    void* Add(int index, ComponentType& type);
    void Remove(int index, const ComponentType& type);
    void DestroyEntity(int index);
    TypeState& StateOf(ComponentType& type);
    std::shared_ptr<FilterRows> RowsFor(std::span<const FilterTerm> terms);

    std::uint32_t _number = 0;
    std::vector<std::uint32_t> _generations; // by entity index; 0 while the slot is free
    std::vector<Components> _components;     // by entity index
    std::vector<int> _freeIndices;
    std::vector<TypeState> _types; // by component id
    std::unordered_map<const FilterTerm*, std::shared_ptr<FilterRows>> _filters;
};

} // namespace dravelund::engine
