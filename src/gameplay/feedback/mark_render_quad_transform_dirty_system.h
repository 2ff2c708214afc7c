#pragma once

#include "core/ecs/transforms/transform_components.h"
#include "engine/ecs/system.h"
#include "kit/quads/quad_components.h"

namespace dravelund {

// Marks the quads of the entities that have moved, turned or changed size. It runs first in the frame, before the marks
// of positions and angles are cleared, so that it sees every change of the frame before, however late. A quad's scale
// is spent here, so its mark is cleared here. A quad that has both a position and a scale is visited once for both.
class MarkRenderQuadTransformDirtySystem : public System {
public:
    void Run() override {
        for (auto [entity, position, quad, scale] : _placedAndScaled)
            if (std::exchange(scale.IsDirty, false) || position.IsDirty) quad.TransformIsDirty = true;
        Mark(_placed, [](const PositionComponent& position) { return position.IsDirty; });
        Mark(_rotations, [](const RotationComponent& rotation) { return rotation.IsDirty; });
        Mark(_scaled, [](ScaleComponent& scale) { return std::exchange(scale.IsDirty, false); });
    }

private:
    template <class Aspect, class... Others>
    static void Mark(const Filter<Aspect, RenderQuad, Others...>& quads, auto isChanged) {
        for (auto [entity, aspect, quad] : quads)
            if (isChanged(aspect)) quad.TransformIsDirty = true;
    }

    Filter<PositionComponent, RenderQuad, ScaleComponent> _placedAndScaled{World()};
    Filter<PositionComponent, RenderQuad, Without<ScaleComponent>> _placed{World()};
    Filter<RotationComponent, RenderQuad> _rotations{World()};
    Filter<ScaleComponent, RenderQuad, Without<PositionComponent>> _scaled{World()};
};

} // namespace dravelund
