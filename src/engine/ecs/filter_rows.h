#pragma once

#include "engine/ecs/entity.h"

#include <span>
#include <vector>

namespace dravelund::engine {

// One condition of a filter.
struct FilterTerm {
    ComponentType* Type;
    bool IsExcluded;

    bool IsColumn() const { return !IsExcluded && Type->Size > 0; }
};

// The list behind all filters of one type in one world, kept up to date by that world: a row per entity, with the
// addresses of its components. While it is walked no row moves: the row of an entity that can't be visited any more
// is blanked, and other changes are noted for later.
class FilterRows {
public:
    FilterRows(EcsWorld& world, std::span<const FilterTerm> terms);

    std::span<const FilterTerm> Terms() const { return _terms; }
    int Count() const { return static_cast<int>(_entities.size()); }
    const Entity* Entities() const { return _entities.data(); }
    void* const* Cells() const { return _cells.data(); }

    void BeginWalk() { ++_walks; }
    void EndWalk();

    // The entity may have come to match, or gained an excluded component.
    void Review(int entityIndex);
    // The entity lost a required component.
    void Drop(int entityIndex);
    // The world is gone.
    void Detach();

private:
    static constexpr int NoRow = -1;

    int RowOf(int entityIndex) const;
    void Append(int entityIndex);
    void Blank(int row);
    void Erase(int row);

    EcsWorld* _world;
    std::span<const FilterTerm> _terms;
    std::size_t _columnCount;
    std::vector<Entity> _entities;
    std::vector<void*> _cells;
    std::vector<int> _rowByEntity;
    int _walks = 0;
    std::vector<int> _blankRows;
    std::vector<int> _entitiesToReview;
};

} // namespace dravelund::engine
