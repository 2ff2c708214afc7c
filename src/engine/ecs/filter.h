#pragma once

#include "engine/ecs/filter_walk.h"

#include <memory>

namespace dravelund::engine {

class SystemWorld;

// In a filter: the entity must not have this component.
template <class T>
struct Without {};

// The part of `Filter` that does not depend on its components.
class FilterBase {
public:
    FilterBase(const FilterBase&) = delete;
    FilterBase& operator=(const FilterBase&) = delete;

    int Count() const { return Rows().Count(); }
    bool IsEmpty() const { return Count() == 0; }
    // Its world has ended, so it lists nothing, now or later. What outlives a world takes a new filter of the next.
    bool OutlivedItsWorld() const { return _rows && _rows->IsDetached(); }

    // Throws when there is no such row, or its entity left during the present walk.
    Entity EntityAt(int row, std::source_location where = std::source_location::current()) const;

    // A copy of the list, to sort, sample or keep across frames.
    std::vector<Entity> Entities() const;

protected:
    FilterBase(EcsWorld& world, std::span<const FilterTerm> terms);
    FilterBase(SystemWorld& world, std::span<const FilterTerm> terms);
    ~FilterBase();

    FilterRows& Rows() const;
    int FirstRow() const;
    int Clamp(int row) const;

private:
    friend class SystemWorld;

    void Bind(EcsWorld& world);

    std::span<const FilterTerm> _terms;
    std::shared_ptr<FilterRows> _rows;
    SystemWorld* _awaitedWorld = nullptr;
};

template <class T>
inline constexpr FilterTerm FilterTermOf{&ComponentTypeOf<T>, false};
template <class T>
inline constexpr FilterTerm FilterTermOf<Without<T>>{&ComponentTypeOf<T>, true};

// Appends to `Walk` those of the terms that have fields.
template <class Walk, class... Terms>
struct WithColumns {
    using Type = Walk;
};
template <class... Columns, class Term, class... Terms>
struct WithColumns<FilterWalk<Columns...>, Term, Terms...>
    : WithColumns<std::conditional_t<IsTag<Term>, FilterWalk<Columns...>, FilterWalk<Columns..., Term>>, Terms...> {};

// The entities of a world that have all of some components and none of some others, always up to date:
//
//     Filter<PositionComponent, EnemyTag, Without<DeadTag>> _enemies{World()};
//     for (auto [enemy, position] : _enemies) ...      // tags are left out
//     for (Entity enemy : _enemies) ...
//
// Entities are appended as they come to match; the last one takes the place of one that leaves. Anything may be changed
// during a walk: an entity that dies or loses a required component is skipped, and the list and its count change when
// the walk ends. So don't wait for a later frame inside a walk; go through `Entities()` for that.
// The world keeps the list, so a filter made on the spot is cheap from the second time on.
template <class... Terms>
class Filter : public FilterBase {
    static_assert((!FilterTermOf<Terms>.IsExcluded || ...), "A filter must require at least one component");

public:
    using Walk = WithColumns<FilterWalk<>, Terms...>::Type;
    using Row = Walk::Row;

    explicit Filter(EcsWorld& world) : FilterBase(world, AllTerms) {}
    explicit Filter(SystemWorld& world) : FilterBase(world, AllTerms) {}

    Walk begin() const { return {Rows(), 0, Count()}; }
    std::default_sentinel_t end() const { return {}; }

    // The rows from `first` up to, but without, `last`, as far as they exist.
    Walk Slice(int first, int last) const { return {Rows(), Clamp(first), Clamp(last > first ? last : first)}; }

    // Both throw when there is no such row.
    Row operator[](int row) const { return {EntityAt(row), Rows().Cells() + row * Walk::ColumnCount}; }
    Row First() const { return (*this)[FirstRow()]; }

private:
    static constexpr FilterTerm AllTerms[] = {FilterTermOf<Terms>...};
};

} // namespace dravelund::engine
