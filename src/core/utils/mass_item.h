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

// The item of the first candidate whose running mass reaches `draw`. Throws when no candidate has mass to take it.
template <std::ranges::forward_range Candidates>
auto ItemAtMass(Candidates&& candidates, float draw) {
    const auto end = std::ranges::end(candidates);
    auto fallback = end;
    float sum = 0;
    for (auto candidate = std::ranges::begin(candidates); candidate != end; ++candidate) {
        sum += (*candidate).Mass;
        if (draw <= sum) return (*candidate).Item;
        if ((*candidate).Mass > 0) fallback = candidate;
    }
    // Rounding can leave the sum a little short of the total, and a candidate with mass takes that draw. A sum that
    // negative masses pulled below 0 is short of any draw from 0.
    if (fallback == end || sum < 0) throw Error("Item not found");
    return (*fallback).Item;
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
