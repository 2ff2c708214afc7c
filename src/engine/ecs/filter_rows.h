#pragma once

#include "engine/ecs/component_pool.h"
#include "engine/ecs/entity.h"

#include <array>
#include <memory>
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
class alignas(64) FilterRows {
public:
    // How many rows ahead a walk looks, without a test.
    static constexpr int CellsReadAhead = 6;
    // The rows of cells kept past the last row: a walk's last step, from the last row to one past it, looks so far
    // ahead of that.
    static constexpr int SpareCellRows = CellsReadAhead + 1;

    FilterRows(EcsWorld& world, std::span<const FilterTerm> terms);
    FilterRows(const FilterRows&) = delete;
    FilterRows& operator=(const FilterRows&) = delete;

    std::span<const FilterTerm> Terms() const { return _terms; }
    int Count() const { return _count; }
    const Entity* Entities() const { return _entities.get(); }
    void* const* Cells() const { return _cells.get(); }

    void BeginWalk() { ++_walks; }
    void EndWalk();
    bool IsWalked() const { return _walks > 0; }

    // The entity, with this mask in its world, did not match but may now.
    void Offer(Entity entity, const std::uint64_t* mask);
    // The entity gained an excluded component.
    void Exclude(int entityIndex);
    // The entity lost a required component.
    void Drop(int entityIndex);
    // `Offer` and `Drop` while the list is not walked.
    void OfferUnwalked(Entity entity, const std::uint64_t* mask);
    void DropUnwalked(int entityIndex);
    // Asks for the lines that dropping the entity reads and writes, so that a world that drops an entity from many
    // filters waits for all of them at once.
    void PrepareDrop(int entityIndex) const;
    // The same for an offer that lists the entity.
    void PrepareOffer(int entityIndex, const std::uint64_t* mask) const;
    // Whether an entity with this mask has all that the filter requires.
    bool Requires(const std::uint64_t* mask) const;
    // The world is gone.
    void Detach();
    bool IsDetached() const { return _world == nullptr; }

private:
    // The terms that fall into one word of the entities' masks.
    struct MaskTest {
        unsigned Word = 0;
        std::uint64_t Watched = 0;
        std::uint64_t Required = 0;

        bool Passes(const std::uint64_t* mask) const { return (mask[Word] & Watched) == Required; }
    };

    static constexpr int NoRow = -1;
    // As many as an entity's mask can have words.
    static constexpr int MaxMaskTests = 16;

    bool IsListed(int entityIndex) const;
    bool Matches(const std::uint64_t* mask) const;
    std::span<const MaskTest> MaskTests() const {
        return {_maskTests.data(), static_cast<std::size_t>(_maskTestCount)};
    }
    [[gnu::noinline]] void Postpone(int entityIndex);
    void Grow(int entityIndex);
    void Append(Entity entity);
    [[gnu::noinline]] void GrowAndAppend(Entity entity);
    [[gnu::noinline]] void Blank(int row);
    void Erase(int row);

    // All that a change of a component reads but the mask tests lies on the first cache line, and the first test
    // opens the second.
    int _count = 0;
    int _walks = 0;
    int _indexLimit = 0; // the length of `_rowByEntity`
    int _rowLimit = 0;   // that of `_entities`, and of `_cells` in rows, beside those read ahead
    int _width = 0;      // the columns, and a row's cells
    int _maskTestCount = 0;
    std::unique_ptr<int[]> _rowByEntity;
    std::unique_ptr<Entity[]> _entities;
    std::unique_ptr<void*[]> _cells;
    std::unique_ptr<const ComponentPool*[]> _columns;
    std::array<MaskTest, MaxMaskTests> _maskTests;
    EcsWorld* _world;
    std::span<const FilterTerm> _terms;
    std::vector<int> _blankRows;
    std::vector<int> _entitiesToReview;
};

// What the world calls on every change of a component, here to be inlined there.

inline void FilterRows::Offer(Entity entity, const std::uint64_t* mask) {
    if (_walks > 0) [[unlikely]] {
        if (Matches(mask)) Postpone(entity.Index());
    } else {
        OfferUnwalked(entity, mask);
    }
}

inline void FilterRows::OfferUnwalked(Entity entity, const std::uint64_t* mask) {
    if (Matches(mask)) Append(entity);
}

inline void FilterRows::Exclude(int entityIndex) {
    if (_walks == 0)
        DropUnwalked(entityIndex);
    else if (IsListed(entityIndex))
        Postpone(entityIndex);
}

inline void FilterRows::Drop(int entityIndex) {
    if (_walks > 0) [[unlikely]] {
        if (IsListed(entityIndex)) Blank(std::exchange(_rowByEntity[entityIndex], NoRow));
    } else {
        DropUnwalked(entityIndex);
    }
}

inline void FilterRows::DropUnwalked(int entityIndex) {
    if (entityIndex >= _indexLimit) return;
    const int row = std::exchange(_rowByEntity[entityIndex], NoRow);
    if (row != NoRow) Erase(row);
}

inline void FilterRows::PrepareDrop(int entityIndex) const {
    if (entityIndex >= _indexLimit) return;
    __builtin_prefetch(_rowByEntity.get() + entityIndex, 1);
    if (_count > 0) __builtin_prefetch(_rowByEntity.get() + _entities[_count - 1].Index(), 1);
}

inline void FilterRows::PrepareOffer(int entityIndex, const std::uint64_t* mask) const {
    if (entityIndex >= _indexLimit || !Matches(mask)) return;
    __builtin_prefetch(_rowByEntity.get() + entityIndex, 1);
    for (const ComponentPool* column : std::span(_columns.get(), _width))
        column->Prepare(entityIndex);
}

inline bool FilterRows::Requires(const std::uint64_t* mask) const {
    for (const MaskTest& test : MaskTests())
        if ((mask[test.Word] & test.Required) != test.Required) return false;
    return true;
}

inline bool FilterRows::IsListed(int entityIndex) const {
    return entityIndex < _indexLimit && _rowByEntity[entityIndex] != NoRow;
}

// A filter requires at least one component, so it has at least one test, and most have no more.
inline bool FilterRows::Matches(const std::uint64_t* mask) const {
    if (!_maskTests[0].Passes(mask)) return false;
    for (int test = 1; test < _maskTestCount; ++test)
        if (!_maskTests[test].Passes(mask)) return false;
    return true;
}

inline void FilterRows::Append(Entity entity) {
    const int entityIndex = entity.Index();
    if (entityIndex >= _indexLimit || _count == _rowLimit) [[unlikely]]
        return GrowAndAppend(entity);
    const int row = _count++;
    _rowByEntity[entityIndex] = row;
    _entities[row] = entity;
    void** cell = _cells.get() + row * _width;
    const ComponentPool* const* column = _columns.get();
    for (const ComponentPool* const* const end = column + _width; column != end; ++column)
        *cell++ = (*column)->At(entityIndex);
}

// The last row moves into the one that leaves.
inline void FilterRows::Erase(int row) {
    const int last = --_count;
    if (row == last) return;
    const Entity moved = _entities[last];
    _entities[row] = moved;
    _rowByEntity[moved.Index()] = row;
    const std::ptrdiff_t width = _width;
    void** const to = _cells.get() + row * width;
    void* const* const from = _cells.get() + last * width;
#pragma clang loop vectorize(disable) unroll(disable) // a row is too short to gain from either
    for (std::ptrdiff_t column = 0; column < width; ++column)
        to[column] = from[column];
}

} // namespace dravelund::engine
