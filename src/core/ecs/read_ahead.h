#pragma once

#include "engine/ecs/filter_walk.h"

#include <iterator>

namespace dravelund {

// A walk over the same rows as `walk` that, at each row, asks for every component of the row `distance` on, so that
// they are on their way from memory by its turn. The walk itself asks only for the first. For a crowd whose components
// lie all over memory, where a walk would otherwise wait on each read in turn:
//
//     for (auto [entity, position, size] : ReadAhead(ChunkIterate(_entities, 2), 8)) ...
template <class Walk>
class ReadAhead {
public:
    ReadAhead(Walk walk, int distance) : _walk(walk), _lead(walk) {
        for (int step = 0; step < distance && _lead != std::default_sentinel; ++step, ++_lead)
            AskFor(*_lead);
    }

    ReadAhead begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    auto operator*() const { return *_walk; }
    void operator++() {
        ++_walk;
        if (!(_lead != std::default_sentinel)) return;
        AskFor(*_lead);
        ++_lead;
    }
    bool operator!=(std::default_sentinel_t) { return _walk != std::default_sentinel; }

private:
    static void AskFor(const Walk::Row& row) {
        for (std::size_t column = 0; column != Walk::ColumnCount; ++column)
            __builtin_prefetch(row.Cells[column]);
    }

    Walk _walk;
    Walk _lead;
};

} // namespace dravelund
