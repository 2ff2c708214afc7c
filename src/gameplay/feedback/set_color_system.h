#pragma once

#include "core/ecs/ref_component.h"
#include "engine/ecs/system.h"
#include "kit/color/color_components.h"
#include "kit/quads/quad_components.h"
#include "kit/view/view_components.h"

namespace dravelund {

namespace engine {
class Label;
class SpriteRenderer;
} // namespace engine

// Carries changed colours on to whatever draws the entity, for a third of the entities in each frame.
class SetColorSystem : public System {
public:
    void Run() override;

private:
    static constexpr int _chunkCount = 3;
    static constexpr std::string_view EmissionColor = "_EmissionColor";
    static constexpr std::string_view EmissionPower = "_EmissionPower";

    Filter<ColorComponent, RenderQuad> _quads{World()};
    Filter<ColorComponent, EmissiveRendererComponent> _emissive{World()};
    Filter<ColorComponent, RefComponent<SpriteRenderer>, Without<EmissiveRendererComponent>> _sprites{World()};
    Filter<ColorComponent, RefComponent<Label>> _labels{World()};
};

} // namespace dravelund
