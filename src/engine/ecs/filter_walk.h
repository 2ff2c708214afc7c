#pragma once

#include "engine/ecs/filter_rows.h"

#include <iterator>
#include <tuple>

namespace dravelund::engine {

// An entity and its components: `auto [entity, position, velocity] = row`. It also converts to the entity.
template <class... Components>
struct FilterRow {
    FilterRow(Entity entity, void* const* cells) : Handle(entity) {
        for (std::size_t column = 0; column != sizeof...(Components); ++column)
            Cells[column] = cells[column];
    }

    operator Entity() const { return Handle; }

    template <std::size_t I>
    decltype(auto) get() const {
        if constexpr (I == 0)
            return Entity(Handle);
        else
            return *static_cast<std::tuple_element_t<I - 1, std::tuple<Components...>>*>(Cells[I - 1]);
    }

    Entity Handle;
    void* Cells[sizeof...(Components) + 1];
};

// Steps through some rows of a filter and holds them in place for as long as it lives. It is its own range.
template <class... Components>
class FilterWalk {
public:
    using Row = FilterRow<Components...>;
    static constexpr std::size_t ColumnCount = sizeof...(Components);

    FilterWalk(FilterRows& rows, int first, int last)
        : _rows(rows),
          _entity(rows.Entities() + first),
          _end(rows.Entities() + last),
          _cells(rows.Cells() + first * ColumnCount) {
        _rows.BeginWalk();
    }
    FilterWalk(const FilterWalk& other)
        : _rows(other._rows), _entity(other._entity), _end(other._end), _cells(other._cells) {
        _rows.BeginWalk();
    }
    ~FilterWalk() { _rows.EndWalk(); }

    FilterWalk begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    Row operator*() const { return {*_entity, _cells}; }

    // Asks for the first component of a row some steps on while this one is visited, since rows point all over
    // memory. The others would cost a plain walk more than they save.
    void operator++() {
        ++_entity;
        _cells += ColumnCount;
        if constexpr (ColumnCount > 0) __builtin_prefetch(_cells[FilterRows::CellsReadAhead * ColumnCount]);
    }

    // Blank rows are passed over here, just before the visit, since any step may blank the next.
    bool operator!=(std::default_sentinel_t) {
        for (; _entity != _end; ++*this)
            if (ColumnCount > 0 ? *_cells != nullptr : !_entity->IsNull()) [[likely]]
                return true;
        return false;
    }

private:
    FilterRows& _rows;
    const Entity* _entity;
    const Entity* _end;
    void* const* _cells;
};

} // namespace dravelund::engine

template <class... Components>
struct std::tuple_size<dravelund::engine::FilterRow<Components...>> {
    static constexpr std::size_t value = sizeof...(Components) + 1;
};

template <std::size_t I, class... Components>
struct std::tuple_element<I, dravelund::engine::FilterRow<Components...>> {
    using type = std::tuple_element_t<I, std::tuple<dravelund::engine::Entity, Components&...>>;
};
