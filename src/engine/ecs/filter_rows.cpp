#include "engine/ecs/filter_rows.h"

#include "engine/ecs/world.h"

#include <algorithm>
#include <bit>

namespace dravelund::engine {

FilterRows::FilterRows(EcsWorld& world, std::span<const FilterTerm> terms)
    : _world(&world), _terms(terms), _columnCount(std::ranges::count_if(terms, &FilterTerm::IsColumn)) {}

void FilterRows::EndWalk() {
    if (--_walks > 0 || (_blankRows.empty() && _entitiesToReview.empty())) return;

    // From the back, so that no blank row is moved into another.
    if (!std::ranges::is_sorted(_blankRows)) std::ranges::sort(_blankRows);
    for (; !_blankRows.empty(); _blankRows.pop_back())
        Erase(_blankRows.back());

    for (int entityIndex : _entitiesToReview)
        Review(entityIndex);
    _entitiesToReview.clear();
}

void FilterRows::Review(int entityIndex) {
    const bool isListed = RowOf(entityIndex) != NoRow;
    if (_world->Matches(entityIndex, _terms) == isListed) return;

    if (_walks > 0)
        _entitiesToReview.push_back(entityIndex);
    else if (isListed)
        Drop(entityIndex);
    else
        Append(entityIndex);
}

void FilterRows::Drop(int entityIndex) {
    const int row = RowOf(entityIndex);
    if (row == NoRow) return;

    _rowByEntity[entityIndex] = NoRow;
    if (_walks > 0)
        Blank(row);
    else
        Erase(row);
}

void FilterRows::Detach() {
    BeginWalk();
    for (Entity entity : _entities)
        if (!entity.IsNull()) Drop(entity.Index());
    _entitiesToReview.clear();
    _world = nullptr;
    EndWalk();
}

int FilterRows::RowOf(int entityIndex) const {
    return static_cast<std::size_t>(entityIndex) < _rowByEntity.size() ? _rowByEntity[entityIndex] : NoRow;
}

void FilterRows::Append(int entityIndex) {
    const auto index = static_cast<std::size_t>(entityIndex);
    if (index >= _rowByEntity.size()) _rowByEntity.resize(std::bit_ceil(index + 1), NoRow);
    _rowByEntity[index] = Count();
    _entities.push_back(_world->EntityAt(entityIndex));
    for (const FilterTerm& term : _terms)
        if (term.IsColumn()) _cells.push_back(_world->ComponentAt(entityIndex, *term.Type));
}

void FilterRows::Blank(int row) {
    _entities[row] = {};
    if (_columnCount > 0) _cells[row * _columnCount] = nullptr;
    _blankRows.push_back(row);
}

void FilterRows::Erase(int row) {
    const int last = Count() - 1;
    if (row != last) {
        _entities[row] = _entities[last];
        _rowByEntity[_entities[row].Index()] = row;
        for (std::size_t column = 0; column < _columnCount; ++column)
            _cells[row * _columnCount + column] = _cells[last * _columnCount + column];
    }
    _entities.pop_back();
    _cells.resize(last * _columnCount);
}

} // namespace dravelund::engine
