#pragma once

#include "engine/ecs/entity.h"

#include <span>
#include <vector>

namespace dravelund::engine {

class ComponentPool;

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
    // The rows of cells past the last that can always be read, so that a walk can look so far ahead without a test.
    static constexpr int CellsReadAhead = 6;

    FilterRows(EcsWorld& world, std::span<const FilterTerm> terms);

    std::span<const FilterTerm> Terms() const { return _terms; }
    int Count() const { return _count; }
    const Entity* Entities() const { return _entities.data(); }
    void* const* Cells() const { return _cells.data(); }

    void BeginWalk() { ++_walks; }
    void EndWalk();

    // The entity did not match, but may now.
    void Offer(int entityIndex);
    // The entity gained an excluded component.
    void Exclude(int entityIndex);
    // The entity lost a required component.
    void Drop(int entityIndex);
    // Whether an entity with this mask, a word for every 64 component types, has all that the filter requires.
    bool Requires(const std::uint64_t* mask) const;
    // The world is gone.
    void Detach();

private:
    // The terms that fall into one word of the entities' masks.
    struct MaskTest {
        const std::vector<std::uint64_t>* Words;
        unsigned Word = 0;
        std::uint64_t Watched = 0;
        std::uint64_t Required = 0;
    };

    static constexpr int NoRow = -1;

    bool IsListed(int entityIndex) const;
    bool Matches(int entityIndex) const;
    void Postpone(int entityIndex);
    void Grow(int entityIndex);
    void Append(int entityIndex);
    void Blank(int row);
    void Erase(int row);

    EcsWorld* _world;
    std::span<const FilterTerm> _terms;
    std::vector<MaskTest> _maskTests;
    std::vector<const ComponentPool*> _columns;
    int _count = 0;
    std::vector<Entity> _entities; // these two have spare rows beyond the count
    std::vector<void*> _cells;     // and this one as many more as can be read ahead
    std::vector<int> _rowByEntity;
    int _walks = 0;
    std::vector<int> _blankRows;
    std::vector<int> _entitiesToReview;
};

} // namespace dravelund::engine
