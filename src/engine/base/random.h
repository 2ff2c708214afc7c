#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <string>

namespace dravelund::engine {

// A small generator that gives the same numbers for the same seed everywhere.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Bits();
    // From 0 to 1, both included.
    float Value();
    // Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // `max` is excluded, and `min` is the answer when the two are equal.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec2 OnUnitCircle();

private:
    std::uint64_t _state;
};

// The game's one generator, seeded by the clock. Never draw twice in one argument list: the order is not defined.
// What is only for show draws from a generator of its own, so that drawing cannot change the game.
class Random {
public:
    static RandomGenerator& Generator();

    static float Value() { return Generator().Value(); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
    static Vec2 OnUnitCircle() { return Generator().OnUnitCircle(); }

    // An id such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301". It does not disturb the other draws, and it differs
    // between launches that share a seed.
    static std::string Guid();
};

} // namespace dravelund::engine
