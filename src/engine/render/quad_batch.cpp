/*
 * Turns each instance into a rotated quad about its centre and adds it to the list, with the
 * instance's own z as the key's depth.
 */
#include "engine/render/quad_batch.h"

#include "engine/render/sprite.h"

namespace dravelund::engine {

void DrawQuadBatch(DrawList& list, std::span<const QuadInstance> instances, const Material* material, SortKey key) {
    for (const QuadInstance& instance : instances) {
        if (!instance.Image || instance.Size.x == 0) continue;
        const float width = instance.Size.x, height = std::abs(instance.Size.y);
        // Half of width plus height is at least half the diagonal, so the circle holds the quad at
        // any angle: 6 by 8 gives 7, where 5 would do.
        if (!list.Sees(instance.Position, (std::abs(width) + height) / 2)) continue;

        const float angle = instance.Rotation;
        const Vec2 along = angle == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
        const Vec3 right(along * width, 0), up(-along.y * height, along.x * height, 0);
        Quad quad{instance.Position - (right + up) * 0.5f, right, up, static_cast<float>(instance.Image->Shape().Page),
                  instance.Image->Uv()};
        quad.Paint(material, instance.Tint, instance.Emission);
        key.Depth = instance.Position.z;
        list.Add({material, &instance.Image->GetAtlas()}, key, quad);
    }
}

} // namespace dravelund::engine
