#include "engine/particles/particle.h"

#include "engine/render/sprite.h"

namespace dravelund::engine {

namespace {

// Where the quad of a look starts and its two sides: what the look's bounds and its drawing share.
struct QuadFrame {
    Vec3 Corner, Right, Up;
};

QuadFrame FrameOf(const ParticleLook& look) {
    if (!look.Image) return {look.Center - Vec3(look.Right + look.Up, 0) * 0.5f, Vec3(look.Right, 0), Vec3(look.Up, 0)};

    const SpriteShape& shape = look.Image->Shape();
    const Vec3 right(look.Right / shape.FullSize.x, 0), up(look.Up / shape.FullSize.x, 0);
    return {look.Center - right * shape.Pivot.x - up * shape.Pivot.y, right * shape.TextureRect.Width,
            up * shape.TextureRect.Height};
}

} // namespace

Quad ParticleLook::ToQuad() const {
    const auto [corner, right, up] = FrameOf(*this);
    if (!Image) return {corner, right, up};
    return {corner, right, up, static_cast<float>(Image->Shape().Page), Image->Uv()};
}

void LookBounds::Add(const ParticleLook& look) {
    const auto [corner, right, up] = FrameOf(look);
    for (const Vec3& point : {corner, corner + right, corner + up, corner + right + up}) {
        Min = glm::min(Min, Vec2(point));
        Max = glm::max(Max, Vec2(point));
    }
    IsEmpty = false;
}

std::optional<Rect> LookBounds::ToRect() const {
    if (IsEmpty) return std::nullopt;
    return Rect::Between(Min, Max);
}

} // namespace dravelund::engine
