#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

#include <limits>
#include <optional>

namespace dravelund::engine {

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

// Where the quad of a look starts and its two sides: what the look's bounds and its drawing share.
struct QuadFrame {
    Vec3 Corner, Right, Up;
};

// A picture of a particle in the world: the sprite's pivot at Center, and its full width as long as Right.
struct ParticleLook {
    const Sprite* Image = nullptr;
    Vec3 Center{};
    Vec2 Right{}, Up{};
    Color Tint;

    [[gnu::always_inline]] QuadFrame Frame() const {
        if (!Image) return {Center - Vec3(Right + Up, 0) * 0.5f, Vec3(Right, 0), Vec3(Up, 0)};
        const SpriteShape& shape = Image->Shape();
        const Vec3 right(Right / shape.FullSize.x, 0), up(Up / shape.FullSize.x, 0);
        return {Center - right * shape.Pivot.x - up * shape.Pivot.y, right * shape.TextureRect.Width,
                up * shape.TextureRect.Height};
    }
    // Not yet painted.
    Quad ToQuad() const;
};

// The least and the greatest corner, in the plane, of the quads of the looks added to it.
struct LookBounds {
    // Inlined where it is called, as the spacing of a crowd's numbers adds every glyph of every one each frame.
    [[gnu::always_inline]] void Add(const ParticleLook& look) {
        const auto [corner, right, up] = look.Frame();
        for (const Vec3& point : {corner, corner + right, corner + up, corner + right + up}) {
            Min = glm::min(Min, Vec2(point));
            Max = glm::max(Max, Vec2(point));
        }
        IsEmpty = false;
    }
    // None until a look has been added.
    std::optional<Rect> ToRect() const;

    Vec2 Min{std::numeric_limits<float>::max()}, Max{-std::numeric_limits<float>::max()};
    bool IsEmpty = true;
};

} // namespace dravelund::engine
