#pragma once

#include "engine/base/error.h"
#include "engine/base/random.h"

#include <ranges>
#include <vector>

// Random picks from a list, drawn from the game's generator. All but Shuffle throw on an empty list.
namespace dravelund {
namespace sampling {

template <class List>
int CountNotEmpty(const List& list) {
    if (std::ranges::empty(list)) throw Error("Collection is empty");
    return static_cast<int>(std::ranges::size(list));
}

} // namespace sampling

inline namespace CollectionExtensions {

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> SampleOne(const List& list) {
    return std::ranges::begin(list)[Random::Range(0, sampling::CountNotEmpty(list))];
}

// An element may come more than once.
template <std::ranges::random_access_range List>
std::vector<std::ranges::range_value_t<List>> Sample(const List& list, int count) {
    sampling::CountNotEmpty(list);
    std::vector<std::ranges::range_value_t<List>> picks;
    while (count-- > 0)
        picks.push_back(SampleOne(list));
    return picks;
}

// Distinct elements in the list's order: all of them when it has no more than `count`.
template <std::ranges::random_access_range List>
std::vector<std::ranges::range_value_t<List>> SampleUnique(const List& list, int count) {
    int left = sampling::CountNotEmpty(list);
    int wanted = std::min(count, left);
    std::vector<std::ranges::range_value_t<List>> picks;
    for (auto element = std::ranges::begin(list); wanted > 0; ++element, --left) {
        if (Random::Value() > static_cast<float>(wanted) / static_cast<float>(left)) continue;
        picks.push_back(*element);
        --wanted;
    }
    return picks;
}

// Shuffles have a generator of their own, so they leave the game's other draws as they would have been.
RandomGenerator& ShuffleGenerator();

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    const auto first = std::ranges::begin(list);
    for (int left = static_cast<int>(std::ranges::size(list)); left > 1; --left)
        std::iter_swap(first + ShuffleGenerator().Range(0, left), first + (left - 1));
}

} // namespace CollectionExtensions
} // namespace dravelund
