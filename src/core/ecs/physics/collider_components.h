#pragma once

#include "engine/base/math.h"

#include <array>
#include <cstdint>

namespace dravelund {
namespace engine {
class Fields;
}

enum class RLayer : std::uint8_t { DefaultLayer, ProjectileLayer };

// Which layers meet, for the one game world that runs at a time: only a projectile learns of what it touches, and only
// of the others. The physics module sets the matrix up before its world's first frame and drops it after the last;
// without it nothing meets.
class RPhysicsLayers {
public:
    static constexpr int LayersCount = 2;

    static constexpr int GetMatrixIndex(RLayer l1, RLayer l2) {
        return static_cast<int>(l1) * LayersCount + static_cast<int>(l2);
    }

    static void Initialize();
    static void Dispose();
    // Whether a collider on the first layer learns of touching one on the second.
    static bool DoLayersCollide(RLayer tested, RLayer other);

private:
    static RPhysicsLayers& Current();

    std::array<bool, LayersCount * LayersCount> _collisionMatrix{};
};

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
    constexpr bool At(int quadrant) const { return (QuadrantKeys >> quadrant & 1) != 0; }

    int QuadrantKeys = 0;
};

inline namespace QuadrantItemExtension {

// Whether the item lies in the quadrant of that index.
constexpr bool At(const QuadrantItem& item, int idx) {
    return item.At(idx);
}

} // namespace QuadrantItemExtension

// A big collider, which lies in every quadrant that it overlaps.
struct ExistsInMultipleQuadrantsTag {};

struct PhysicsPerformance {
    // In a crowd, an enemy's collider is on in one frame of this many.
    static constexpr int DEFAULT_SWITCH_COLLIDER_RATE = 3;
};

// In a crowd, this collider is enabled in one frame of every few only.
struct SwitchColliderOverTimeComponent {
    int CurrentSwitchIdx = 0;
};

} // namespace dravelund
