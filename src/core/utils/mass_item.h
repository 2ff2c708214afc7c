#pragma once

#include "engine/base/random.h"
#include "engine/content/fields.h"

#include <ranges>

namespace dravelund {

// A candidate of a weighted draw. In content: {item: ..., mass: 3}.
template <class T>
struct MassItem {
    T Item{};
    float Mass = 1;

    void Describe(Fields& fields) {
        fields("item", Item);
        fields("mass", Mass);
    }
};

inline namespace MassRandomExtensions {

// The item of the first candidate whose running mass reaches `draw`. Throws when there is no candidate.
template <std::ranges::forward_range Candidates>
auto ItemAtMass(Candidates&& candidates, float draw) {
    const auto end = std::ranges::end(candidates);
    auto fallback = std::ranges::begin(candidates);
    if (fallback == end) throw Error("Item not found");

    float sum = 0;
    for (auto candidate = fallback; candidate != end; ++candidate) {
        sum += (*candidate).Mass;
        if (draw <= sum) return (*candidate).Item;
        if ((*candidate).Mass > 0) fallback = candidate;
    }
    return (*fallback).Item; // Rounding left the sum a little short of the total.
}

// Draws an item with a chance proportional to its mass; the first when all masses are 0.
template <std::ranges::forward_range Candidates>
auto GetRandom(Candidates&& candidates) {
    double total = 0;
    for (const auto& candidate : candidates)
        total += candidate.Mass;
    return ItemAtMass(candidates, Random::Range(0.f, static_cast<float>(total)));
}

} // namespace MassRandomExtensions
} // namespace dravelund
