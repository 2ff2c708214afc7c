/*
 * Keeps the entities in a sorted vector without duplicates, so that lookup is a binary search and
 * a batch needs one sort. Whatever adds entries calls `MakeRoom` first, which may drop dead ones.
 */
#include "core/ecs/physics/entity_set.h"

#include <algorithm>

namespace dravelund {

bool EntitySet::Contains(Entity entity) const {
    return std::binary_search(begin(), end(), entity);
}

void EntitySet::Add(Entity entity) {
    if (Contains(entity)) return;
    // Must come before the search for the place, since it may erase entries or move the memory.
    MakeRoom(1);
    _entities.insert(std::lower_bound(_entities.begin(), _entities.end(), entity), entity);
}

void EntitySet::AddAll(std::span<const Entity> entities) {
    if (entities.empty()) return;
    MakeRoom(entities.size());
    _entities.insert(_entities.end(), entities.begin(), entities.end());
    std::sort(_entities.begin(), _entities.end());
    _entities.erase(std::unique(_entities.begin(), _entities.end()), _entities.end());
}

void EntitySet::Assign(const EntitySet& other) {
    _entities.clear();
    MakeRoom(other._entities.size());
    _entities.assign(other.begin(), other.end());
}

// Entities that died are dropped before the set grows, so that a set that lives long holds no more than are alive.
void EntitySet::MakeRoom(std::size_t count) {
    if (_entities.size() + count <= _entities.capacity()) return;
    std::erase_if(_entities, [](Entity entity) { return entity.IsDead(); });
    if (_entities.size() + count <= _entities.capacity()) return;
    // A full set of 32 living entities that gets one more reserves max(33, 64, 32) = 64.
    _entities.reserve(std::max({_entities.size() + count, 2 * _entities.capacity(), std::size_t{InitialCapacity}}));
}

} // namespace dravelund
