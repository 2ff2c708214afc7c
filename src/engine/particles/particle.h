#pragma once

#include "engine/render/draw_list.h"

#include <limits>
#include <optional>

namespace dravelund::engine {

class Sprite;

// One live particle, in its system's simulation space.
struct Particle {
    Vec3 Position{};
    Vec2 Velocity{};
    // Before the size over life.
    Vec2 Size{};
    // In radians, and radians a second.
    float Rotation = 0, Spin = 0;
    float Age = 0, Lifetime = 0;
    Color StartColor;
    const Sprite* Image = nullptr;
    // For whoever emits it and composes its look.
    std::array<Vec4, 2> CustomData{};
};

// A picture of a particle in the world: the sprite's pivot at Center, and its full width as long as Right.
struct ParticleLook {
    const Sprite* Image = nullptr;
    Vec3 Center{};
    Vec2 Right{}, Up{};
    Color Tint;

    // Not yet painted.
    Quad ToQuad() const;
};

// The least and the greatest corner, in the plane, of the quads of the looks added to it.
struct LookBounds {
    void Add(const ParticleLook& look);
    // None until a look has been added.
    std::optional<Rect> ToRect() const;

    Vec2 Min{std::numeric_limits<float>::max()}, Max{-std::numeric_limits<float>::max()};
    bool IsEmpty = true;
};

} // namespace dravelund::engine
