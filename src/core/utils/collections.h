#pragma once

#include "engine/base/names.h"
#include "engine/base/ordered_map.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <set>

namespace dravelund {
inline namespace CollectionExtensions {

// Throws at the first key that `first` already has. The entries before it stay added.
template <class K, class V>
OrderedMap<K, V>& Add(OrderedMap<K, V>& first, const OrderedMap<K, V>& second) {
    for (const auto& [key, value] : second)
        first.Add(key, value);
    return first;
}

template <std::ranges::input_range Collection, class Projection>
auto GetUniqueValues(const Collection& collection, Projection projection) {
    std::set<std::decay_t<std::indirect_result_t<Projection&, std::ranges::iterator_t<const Collection>>>> values;
    for (const auto& element : collection)
        values.insert(std::invoke(projection, element));
    return values;
}

} // namespace CollectionExtensions

inline namespace EnumerableExtensions {

// A copy of the first element that passes the test.
template <std::ranges::input_range Sources, class Predicate>
std::optional<std::ranges::range_value_t<Sources>> TryFirst(const Sources& sources, Predicate predicate) {
    const auto found = std::ranges::find_if(sources, predicate);
    if (found == std::ranges::end(sources)) return std::nullopt;
    return *found;
}

} // namespace EnumerableExtensions

inline namespace EnumExtensions {

// Ascending, but with a negative member last.
template <class E>
std::vector<E> GetEnumValues() {
    std::vector<E> values = EnumValues<E>();
    std::ranges::sort(values, {}, [](E value) { return static_cast<unsigned>(value); });
    return values;
}

} // namespace EnumExtensions
} // namespace dravelund
