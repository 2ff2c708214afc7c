#pragma once

#include "engine/base/math.h"

#include <cstdint>

namespace dravelund {
namespace engine {
class Fields;
}

enum class RLayer : std::uint8_t { DefaultLayer, ProjectileLayer };

// Whether a collider on the first layer learns of touching one on the second. Only projectiles do, of the others.
constexpr bool DoLayersCollide(RLayer tested, RLayer other) {
    return tested == RLayer::ProjectileLayer && other == RLayer::DefaultLayer;
}

// A circle. It collides when it is enabled and its entity also has a position and a `QuadrantItem`.
struct ColliderComponent {
    void Describe(Fields& fields);

    float Radius = 0;
    Vec2 Offset; // places the colliders of a `ColliderPack`; the test for contact itself ignores it
    RLayer Layer = RLayer::DefaultLayer;
    bool Enabled = false;
};

// The quadrants that the entity lies in, a bit for each. For a small one this may be four frames old.
struct QuadrantItem {
    bool At(int quadrant) const { return (QuadrantKeys >> quadrant & 1) != 0; }

    int QuadrantKeys = 0;
};

// A big collider, which lies in every quadrant that it overlaps.
struct ExistsInMultipleQuadrantsTag {};

// In a crowd, this collider is enabled in one frame of every few only.
struct SwitchColliderOverTimeComponent {
    static constexpr int DEFAULT_SWITCH_COLLIDER_RATE = 3;

    int CurrentSwitchIdx = 0;
};

} // namespace dravelund
