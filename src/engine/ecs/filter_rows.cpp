#include "engine/ecs/filter_rows.h"

#include "engine/ecs/world.h"

#include <algorithm>
#include <bit>

namespace dravelund::engine {

FilterRows::FilterRows(EcsWorld& world, std::span<const FilterTerm> terms) : _world(&world), _terms(terms) {
    for (const FilterTerm& term : terms) {
        const unsigned id = term.Type->Id;
        if (term.IsColumn()) _columns.push_back(world._types[id].Pool.get());

        const unsigned word = id / EcsWorld::WordBits;
        const auto found = std::ranges::find(_maskTests, word, &MaskTest::Word);
        MaskTest& test = found != _maskTests.end() ? *found : _maskTests.emplace_back(&world._masks[word], word);
        const std::uint64_t bit = std::uint64_t{1} << id % EcsWorld::WordBits;
        test.Watched |= bit;
        if (!term.IsExcluded) test.Required |= bit;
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
        if (!Matches(entityIndex))
            Drop(entityIndex);
        else if (!IsListed(entityIndex))
            Append(entityIndex);
    }
    _entitiesToReview.clear();
}

void FilterRows::Offer(int entityIndex) {
    if (!Matches(entityIndex)) return;
    if (_walks > 0) [[unlikely]]
        Postpone(entityIndex);
    else
        Append(entityIndex);
}

void FilterRows::Exclude(int entityIndex) {
    if (_walks == 0)
        Drop(entityIndex);
    else if (IsListed(entityIndex))
        Postpone(entityIndex);
}

void FilterRows::Drop(int entityIndex) {
    if (!IsListed(entityIndex)) return;
    const int row = std::exchange(_rowByEntity[entityIndex], NoRow);
    if (_walks > 0) [[unlikely]]
        Blank(row);
    else
        Erase(row);
}

bool FilterRows::Requires(const std::uint64_t* mask) const {
    for (const MaskTest& test : _maskTests)
        if ((mask[test.Word] & test.Required) != test.Required) return false;
    return true;
}

void FilterRows::Detach() {
    BeginWalk();
    for (Entity entity : std::span(Entities(), _count))
        if (!entity.IsNull()) Drop(entity.Index());
    _entitiesToReview.clear();
    _world = nullptr;
    EndWalk();
}

inline bool FilterRows::IsListed(int entityIndex) const {
    return static_cast<std::size_t>(entityIndex) < _rowByEntity.size() && _rowByEntity[entityIndex] != NoRow;
}

inline bool FilterRows::Matches(int entityIndex) const {
    for (const MaskTest& test : _maskTests)
        if (((*test.Words)[entityIndex] & test.Watched) != test.Required) return false;
    return true;
}

[[gnu::noinline]] void FilterRows::Postpone(int entityIndex) {
    _entitiesToReview.push_back(entityIndex);
}

[[gnu::noinline]] void FilterRows::Grow(int entityIndex) {
    _rowByEntity.resize(std::max(_rowByEntity.size(), std::bit_ceil<std::size_t>(entityIndex + 1)), NoRow);
    _entities.resize(std::max(_entities.size(), std::bit_ceil<std::size_t>(_count + 1)));
    _cells.resize((_entities.size() + CellsReadAhead) * _columns.size());
}

inline void FilterRows::Append(int entityIndex) {
    if (entityIndex >= std::ssize(_rowByEntity) || _count == std::ssize(_entities)) [[unlikely]]
        Grow(entityIndex);
    const int row = _count++;
    _rowByEntity[entityIndex] = row;
    _entities[row] = _world->EntityAt(entityIndex);
    void** cell = _cells.data() + row * _columns.size();
    for (const ComponentPool* column : _columns)
        *cell++ = column->At(entityIndex);
}

[[gnu::noinline]] void FilterRows::Blank(int row) {
    _entities[row] = {};
    if (!_columns.empty()) _cells[row * _columns.size()] = nullptr;
    _blankRows.push_back(row);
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
