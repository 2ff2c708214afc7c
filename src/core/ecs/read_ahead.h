#pragma once

#include "engine/ecs/filter_walk.h"

#include <iterator>

namespace dravelund {

// Asks for every component of the row from memory, for a visit soon after.
struct AskForComponents {
    template <class... Components>
    void operator()(const engine::FilterRow<Components...>& row) const {
        for (std::size_t column = 0; column != sizeof...(Components); ++column)
            __builtin_prefetch(row.Cells[column]);
    }
};

// A walk over the same rows as `walk` that, at each row, hands the row `distance` on to `ask`, so that what that row
// will read is on its way from memory by its turn. For a crowd whose components lie all over memory, where a walk
// would otherwise wait on each read in turn:
//
//     for (auto [entity, position, size] : ReadAhead(ChunkIterate(_entities, 2), 8)) ...
template <class Walk, class Ask = AskForComponents>
class ReadAhead {
public:
    ReadAhead(Walk walk, int distance, Ask ask = {}) : _walk(walk), _lead(walk), _ask(ask) {
        for (int step = 0; step < distance && _lead != std::default_sentinel; ++step, ++_lead)
            _ask(*_lead);
    }

    ReadAhead begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    auto operator*() const { return *_walk; }
    void operator++() {
        ++_walk;
        if (!(_lead != std::default_sentinel)) return;
        _ask(*_lead);
        ++_lead;
    }
    bool operator!=(std::default_sentinel_t) { return _walk != std::default_sentinel; }

private:
    Walk _walk;
    Walk _lead;
    Ask _ask;
};

} // namespace dravelund
