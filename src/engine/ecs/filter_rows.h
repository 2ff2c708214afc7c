#pragma once

#include "engine/ecs/component_pool.h"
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
    // The rows of cells past the last that can always be read, so that a walk can look so far ahead without a test.
    static constexpr int CellsReadAhead = 6;

    FilterRows(EcsWorld& world, std::span<const FilterTerm> terms);

    std::span<const FilterTerm> Terms() const { return _terms; }
    int Count() const { return _count; }
    const Entity* Entities() const { return _entities.data(); }
    void* const* Cells() const { return _cells.data(); }

    void BeginWalk() { ++_walks; }
    void EndWalk();

    // The entity, with this mask in its world, did not match but may now.
    void Offer(Entity entity, const std::uint64_t* mask);
    // The entity gained an excluded component.
    void Exclude(int entityIndex);
    // The entity lost a required component.
    void Drop(int entityIndex);
    // Whether an entity with this mask has all that the filter requires.
    bool Requires(const std::uint64_t* mask) const;
    // The world is gone.
    void Detach();

private:
    // The terms that fall into one word of the entities' masks.
    struct MaskTest {
        unsigned Word = 0;
        std::uint64_t Watched = 0;
        std::uint64_t Required = 0;
    };

    static constexpr int NoRow = -1;

    bool IsListed(int entityIndex) const;
    bool Matches(const std::uint64_t* mask) const;
    [[gnu::noinline]] void Postpone(int entityIndex);
    [[gnu::noinline]] void Grow(int entityIndex);
    void Append(Entity entity);
    [[gnu::noinline]] void Blank(int row);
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

// What the world calls on every change of a component, here to be inlined there.

inline void FilterRows::Offer(Entity entity, const std::uint64_t* mask) {
    if (!Matches(mask)) return;
    if (_walks > 0) [[unlikely]]
        Postpone(entity.Index());
    else
        Append(entity);
}

inline void FilterRows::Exclude(int entityIndex) {
    if (_walks == 0)
        Drop(entityIndex);
    else if (IsListed(entityIndex))
        Postpone(entityIndex);
}

inline void FilterRows::Drop(int entityIndex) {
    if (!IsListed(entityIndex)) return;
    const int row = std::exchange(_rowByEntity[entityIndex], NoRow);
    if (_walks > 0) [[unlikely]]
        Blank(row);
    else
        Erase(row);
}

inline bool FilterRows::Requires(const std::uint64_t* mask) const {
    for (const MaskTest& test : _maskTests)
        if ((mask[test.Word] & test.Required) != test.Required) return false;
    return true;
}

inline bool FilterRows::IsListed(int entityIndex) const {
    return static_cast<std::size_t>(entityIndex) < _rowByEntity.size() && _rowByEntity[entityIndex] != NoRow;
}

inline bool FilterRows::Matches(const std::uint64_t* mask) const {
    for (const MaskTest& test : _maskTests)
        if ((mask[test.Word] & test.Watched) != test.Required) return false;
    return true;
}

inline void FilterRows::Append(Entity entity) {
    const int entityIndex = entity.Index();
    if (entityIndex >= std::ssize(_rowByEntity) || _count == std::ssize(_entities)) [[unlikely]]
        Grow(entityIndex);
    const int row = _count++;
    _rowByEntity[entityIndex] = row;
    _entities[row] = entity;
    void** cell = _cells.data() + row * _columns.size();
    for (const ComponentPool* column : _columns)
        *cell++ = column->At(entityIndex);
}

inline void FilterRows::Erase(int row) {
    const int last = --_count;
    if (row == last) return;
    _entities[row] = _entities[last];
    _rowByEntity[_entities[row].Index()] = row;
    const std::size_t width = _columns.size();
    void** cells = _cells.data();
#pragma clang loop vectorize(disable) unroll(disable) // a row is too short to gain from either
    for (std::size_t column = 0; column < width; ++column)
        cells[row * width + column] = cells[last * width + column];
}

} // namespace dravelund::engine
