#include "engine/particles/particle.h"

#include "engine/render/sprite.h"

namespace dravelund::engine {

Quad ParticleLook::ToQuad() const {
    if (!Image) return {Center - Vec3(Right + Up, 0) * 0.5f, Vec3(Right, 0), Vec3(Up, 0)};

    const SpriteShape& shape = Image->Shape();
    const Vec3 right(Right / shape.FullSize.x, 0), up(Up / shape.FullSize.x, 0);
    return {Center - right * shape.Pivot.x - up * shape.Pivot.y, right * shape.TextureRect.Width,
            up * shape.TextureRect.Height, static_cast<float>(shape.Page), Image->Uv()};
}

} // namespace dravelund::engine
