#pragma once

#include "core/ecs/transforms/transform_components.h"
#include "engine/ecs/system.h"
#include "presentation/quads/quad_components.h"

namespace dravelund {

// Marks the quads of the entities that have moved, turned or changed size. The view module adds it, as its first.
class MarkRenderQuadTransformDirtySystem : public System {
public:
    void Run() override {
        Mark(_positions);
        Mark(_rotations);
        Mark(_scales);
    }

private:
    template <class Aspect>
    static void Mark(const Filter<Aspect, RenderQuad>& quads) {
        for (auto [entity, aspect, quad] : quads)
            if (aspect.IsDirty) quad.TransformIsDirty = true;
    }

    Filter<PositionComponent, RenderQuad> _positions{World()};
    Filter<RotationComponent, RenderQuad> _rotations{World()};
    Filter<ScaleComponent, RenderQuad> _scales{World()};
};

} // namespace dravelund
