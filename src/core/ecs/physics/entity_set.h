#pragma once

#include "engine/base/namespaces.h"
#include "engine/ecs/entity.h"

#include <memory_resource>
#include <span>
#include <vector>

namespace dravelund {

// A set of entities that keeps its memory when emptied. Its order means nothing, but is the same for the same seed.
// It starts with room for a crowd, so that contacts that come and go seldom allocate.
class EntitySet {
public:
    static constexpr int InitialCapacity = 32;

    EntitySet() = default;
    // Takes its memory from `memory`, which outlives it. A copy takes the default.
    explicit EntitySet(std::pmr::memory_resource* memory) : _entities(memory) {}

    int Count() const { return static_cast<int>(_entities.size()); }
    bool IsEmpty() const { return _entities.empty(); }
    bool Contains(Entity entity) const;

    void Add(Entity entity);
    void AddAll(std::span<const Entity> entities);
    void Clear() { _entities.clear(); }
    // Like copying, but in the memory that this set already has.
    void Assign(const EntitySet& other);

    const Entity* begin() const { return _entities.data(); }
    const Entity* end() const { return _entities.data() + _entities.size(); }

private:
    void MakeRoom(std::size_t count);

    std::pmr::vector<Entity> _entities; // sorted
};

} // namespace dravelund
