#pragma once

#include "engine/ecs/component_pool.h"
#include "engine/ecs/entity.h"

#include <array>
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
    // As many as an entity's mask can have words.
    static constexpr int MaxMaskTests = 16;

    bool IsListed(int entityIndex) const;
    bool Matches(const std::uint64_t* mask) const;
    std::span<const MaskTest> MaskTests() const { return {_maskTests.data(), _maskTestCount}; }
    [[gnu::noinline]] void Postpone(int entityIndex);
    [[gnu::noinline]] void Grow(int entityIndex);
    void Append(Entity entity);
    [[gnu::noinline]] void Blank(int row);
    void Erase(int row);

    // What a change of a component reads comes first, on as few cache lines as may be, the tests held in place.
    std::vector<int> _rowByEntity;
    std::vector<Entity> _entities; // these two have spare rows beyond the count
    std::vector<void*> _cells;     // and this one as many more as can be read ahead
    std::vector<const ComponentPool*> _columns;
    int _count = 0;
    int _walks = 0;
    // The sizes of `_rowByEntity` and `_entities`, set where they grow, so that a change reads them without a
    // subtraction.
    int _indexLimit = 0;
    int _rowLimit = 0;
    std::size_t _maskTestCount = 0;
    std::array<MaskTest, MaxMaskTests> _maskTests;
    EcsWorld* _world;
    std::span<const FilterTerm> _terms;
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
    for (const MaskTest& test : MaskTests())
        if ((mask[test.Word] & test.Required) != test.Required) return false;
    return true;
}

inline bool FilterRows::IsListed(int entityIndex) const {
    return entityIndex < _indexLimit && _rowByEntity[entityIndex] != NoRow;
}

// A filter requires at least one component, so it has at least one test.
inline bool FilterRows::Matches(const std::uint64_t* mask) const {
    const MaskTest* test = _maskTests.data();
    const MaskTest* const end = test + _maskTestCount;
    do {
        if ((mask[test->Word] & test->Watched) != test->Required) return false;
    } while (++test != end);
    return true;
}

inline void FilterRows::Append(Entity entity) {
    const int entityIndex = entity.Index();
    if (entityIndex >= _indexLimit || _count == _rowLimit) [[unlikely]]
        Grow(entityIndex);
    const int row = _count++;
    _rowByEntity[entityIndex] = row;
    _entities[row] = entity;
    const std::span<const ComponentPool* const> columns = _columns;
    void** cell = _cells.data() + row * columns.size();
    for (const ComponentPool* column : columns)
        *cell++ = column->At(entityIndex);
}

inline void FilterRows::Erase(int row) {
    const int last = --_count;
    if (row == last) return;
    Entity* const entities = _entities.data();
    int* const rowByEntity = _rowByEntity.data();
    entities[row] = entities[last];
    rowByEntity[entities[last].Index()] = row;
    const std::size_t width = _columns.size();
    void** cells = _cells.data();
#pragma clang loop vectorize(disable) unroll(disable) // a row is too short to gain from either
    for (std::size_t column = 0; column < width; ++column)
        cells[row * width + column] = cells[last * width + column];
}

} // namespace dravelund::engine
