#pragma once

#include "engine/render/draw_list.h"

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

} // namespace dravelund::engine
