/*
 * Ties a filter to the rows that its world keeps for the same terms. One made from a SystemWorld
 * that has no list yet waits in _waitingFilters until Bind fetches the rows; reading it earlier
 * throws.
 */
#include "engine/ecs/filter.h"

#include "engine/base/error.h"
#include "engine/base/names.h"
#include "engine/ecs/system.h"
#include "engine/ecs/world.h"

#include <algorithm>

namespace dravelund::engine {

FilterBase::FilterBase(EcsWorld& world, std::span<const FilterTerm> terms) : _terms(terms) {
    Bind(world);
}

FilterBase::FilterBase(SystemWorld& world, std::span<const FilterTerm> terms) : _terms(terms) {
    if (world._list) {
        Bind(world);
    } else {
        _awaitedWorld = &world;
        world._waitingFilters.push_back(this);
    }
}

FilterBase::~FilterBase() {
    // A filter still waiting must leave the world's list, which would otherwise keep a pointer to
    // a destroyed object.
    if (_awaitedWorld) std::erase(_awaitedWorld->_waitingFilters, this);
}

Entity FilterBase::EntityAt(int row, std::source_location where) const {
    if (row < 0 || row >= Count() || _rows->Entities()[row].IsNull())
        throw Error({"No entity at row {0} of a filter over {1}", where}, row, TypeName(*_terms[0].Type->Info));
    return _rows->Entities()[row];
}

std::vector<Entity> FilterBase::Entities() const {
    std::vector<Entity> entities(Rows().Entities(), Rows().Entities() + Count());
    std::erase(entities, Entity());
    return entities;
}

FilterRows& FilterBase::Rows() const {
    if (!_rows) throw Error("A filter was used before its system was added to a list");
    return *_rows;
}

int FilterBase::FirstRow() const {
    int row = 0;
    while (row < Count() && _rows->Entities()[row].IsNull())
        ++row;
    // Equals Count() when every row is empty, which EntityAt then rejects.
    return row;
}

int FilterBase::Clamp(int row) const {
    // Count() itself is allowed, since it can serve as an exclusive end: with 5 rows, 9 becomes 5
    // and -2 becomes 0.
    return std::clamp(row, 0, Count());
}

void FilterBase::Bind(EcsWorld& world) {
    _awaitedWorld = nullptr;
    _rows = world.RowsFor(_terms);
}

} // namespace dravelund::engine
