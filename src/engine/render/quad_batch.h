#pragma once

#include "engine/render/draw_list.h"

namespace dravelund::engine {

class Sprite;

// One of the many sprites that are drawn without a scene object each.
struct QuadInstance {
    // Without one, or without width, it is skipped.
    const Sprite* Image = nullptr;
    // Its centre; z is the depth it is sorted by.
    Vec3 Position{};
    // Radians, counter-clockwise.
    float Rotation = 0;
    // In world units. A negative width mirrors it; the height's sign is ignored.
    Vec2 Size{};
    Color Tint;
    float Emission = 1;
};

// Adds them all at the layer and order of `key`, each at its own depth. There they mingle with sprite renderers and
// with other batches, and all that share a shader and an atlas are one draw call.
void DrawQuadBatch(DrawList& list, std::span<const QuadInstance> instances, const Material* material, SortKey key = {});

} // namespace dravelund::engine
