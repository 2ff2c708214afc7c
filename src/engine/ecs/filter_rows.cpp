/*
 * Keeps one filter's rows in step with its world, with another way of doing so while a walk holds
 * the rows in place. The constructor folds the terms into mask tests, one per mask word, against
 * which changed entities are matched. Unwalked, a change appends or erases a row at once. Walked,
 * rows are only blanked and entity indices noted, and the last walk to end settles both.
 */
#include "engine/ecs/filter_rows.h"

#include "engine/ecs/world.h"

#include <algorithm>
#include <bit>

namespace dravelund::engine {

FilterRows::FilterRows(EcsWorld& world, std::span<const FilterTerm> terms)
    : _width(static_cast<int>(std::ranges::count_if(terms, &FilterTerm::IsColumn))),
      _cells(std::make_unique<void*[]>(SpareCellRows * _width)),
      _columns(std::make_unique<const ComponentPool*[]>(_width)),
      _world(&world),
      _terms(terms) {
    static_assert(MaxMaskTests == EcsWorld::MaxMaskWords);
    int column = 0;
    for (const FilterTerm& term : terms) {
        if (term.IsColumn()) _columns[column++] = world._types[term.Type->Id].Pool.get();

        const auto [word, bit] = world.BitOf(*term.Type);
        const auto end = _maskTests.begin() + _maskTestCount;
        // Terms whose bits share a word share a test: type 3 required and type 5 excluded give
        // Watched 0x28 and Required 0x08, so a mask of 0x08 passes and one of 0x28 does not.
        const auto test = std::ranges::find(_maskTests.begin(), end, word, &MaskTest::Word);
        if (test == end) {
            test->Word = word;
            ++_maskTestCount;
        }
        test->Watched |= bit;
        if (!term.IsExcluded) test->Required |= bit;
    }
}

void FilterRows::EndWalk() {
    if (--_walks > 0 || (_blankRows.empty() && _entitiesToReview.empty())) return;

    // From the back, so that no blank row is moved into another.
    if (!std::ranges::is_sorted(_blankRows)) std::ranges::sort(_blankRows);
    // Of rows 0 to 4 with 1 and 4 blank, row 4 just goes, then row 3 moves into 1.
    for (; !_blankRows.empty(); _blankRows.pop_back())
        Erase(_blankRows.back());

    // Masks are read anew, so an index noted twice, or reused since, is judged by what it holds
    // now.
    for (int entityIndex : _entitiesToReview) {
        if (!Matches(_world->MaskOf(entityIndex)))
            Drop(entityIndex);
        else if (!IsListed(entityIndex))
            Append(_world->EntityAt(entityIndex));
    }
    _entitiesToReview.clear();
}

void FilterRows::Detach() {
    // Counts as a walk, so that `Drop` blanks rows instead of moving the last one to a place the
    // loop has passed.
    BeginWalk();
    for (Entity entity : std::span(Entities(), _count))
        if (!entity.IsNull()) Drop(entity.Index());
    // Emptied before the world pointer goes, since `EndWalk` looks up masks through it.
    _entitiesToReview.clear();
    _world = nullptr;
    EndWalk();
}

void FilterRows::Postpone(int entityIndex) {
    _entitiesToReview.push_back(entityIndex);
}

// Every list grows to a power of two, and what lies past the rows in use stays as it is made: no row, a null entity,
// null cells.
void FilterRows::Grow(int entityIndex) {
    if (entityIndex >= _indexLimit) {
        const int limit = static_cast<int>(std::bit_ceil(static_cast<unsigned>(entityIndex) + 1));
        auto rowByEntity = std::make_unique_for_overwrite<int[]>(limit);
        std::fill(std::copy_n(_rowByEntity.get(), _indexLimit, rowByEntity.get()), rowByEntity.get() + limit, NoRow);
        _rowByEntity = std::move(rowByEntity);
        _indexLimit = limit;
    }
    if (_count == _rowLimit) {
        const int limit = static_cast<int>(std::bit_ceil(static_cast<unsigned>(_count) + 1));
        auto entities = std::make_unique<Entity[]>(limit);
        std::copy_n(_entities.get(), _rowLimit, entities.get());
        auto cells = std::make_unique<void*[]>(static_cast<std::size_t>(limit + SpareCellRows) * _width);
        std::copy_n(_cells.get(), static_cast<std::size_t>(_rowLimit) * _width, cells.get());
        _entities = std::move(entities);
        _cells = std::move(cells);
        _rowLimit = limit;
    }
}

void FilterRows::GrowAndAppend(Entity entity) {
    Grow(entity.Index());
    Append(entity);
}

void FilterRows::Blank(int row) {
    _entities[row] = {};
    // A walk tests the first cell where there are columns, and the entity where there are none.
    if (_width > 0) _cells[row * _width] = nullptr;
    _blankRows.push_back(row);
}

} // namespace dravelund::engine
