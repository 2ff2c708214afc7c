#include "engine/ecs/filter_rows.h"

#include "engine/ecs/world.h"

#include <algorithm>
#include <bit>

namespace dravelund::engine {

FilterRows::FilterRows(EcsWorld& world, std::span<const FilterTerm> terms) : _world(&world), _terms(terms) {
    static_assert(MaxMaskTests == EcsWorld::MaxMaskWords);
    for (const FilterTerm& term : terms) {
        if (term.IsColumn()) _columns.push_back(world._types[term.Type->Id].Pool.get());

        const auto [word, bit] = world.BitOf(*term.Type);
        const auto end = _maskTests.begin() + _maskTestCount;
        const auto test = std::ranges::find(_maskTests.begin(), end, word, &MaskTest::Word);
        if (test == end) {
            test->Word = word;
            ++_maskTestCount;
        }
        test->Watched |= bit;
        if (!term.IsExcluded) test->Required |= bit;
    }
    _cells.resize(CellsReadAhead * _columns.size());
}

void FilterRows::EndWalk() {
    if (--_walks > 0 || (_blankRows.empty() && _entitiesToReview.empty())) return;

    // From the back, so that no blank row is moved into another.
    if (!std::ranges::is_sorted(_blankRows)) std::ranges::sort(_blankRows);
    for (; !_blankRows.empty(); _blankRows.pop_back())
        Erase(_blankRows.back());

    for (int entityIndex : _entitiesToReview) {
        if (!Matches(_world->MaskOf(entityIndex)))
            Drop(entityIndex);
        else if (!IsListed(entityIndex))
            Append(_world->EntityAt(entityIndex));
    }
    _entitiesToReview.clear();
}

void FilterRows::Detach() {
    BeginWalk();
    for (Entity entity : std::span(Entities(), _count))
        if (!entity.IsNull()) Drop(entity.Index());
    _entitiesToReview.clear();
    _world = nullptr;
    EndWalk();
}

void FilterRows::Postpone(int entityIndex) {
    _entitiesToReview.push_back(entityIndex);
}

void FilterRows::Grow(int entityIndex) {
    _rowByEntity.resize(std::max(_rowByEntity.size(), std::bit_ceil<std::size_t>(entityIndex + 1)), NoRow);
    _entities.resize(std::max(_entities.size(), std::bit_ceil<std::size_t>(_count + 1)));
    _cells.resize((_entities.size() + CellsReadAhead) * _columns.size());
    _indexLimit = static_cast<int>(_rowByEntity.size());
    _rowLimit = static_cast<int>(_entities.size());
}

void FilterRows::Blank(int row) {
    _entities[row] = {};
    if (!_columns.empty()) _cells[row * _columns.size()] = nullptr;
    _blankRows.push_back(row);
}

} // namespace dravelund::engine
