#include "gameplay/feedback/set_color_system.h"

#include "core/ecs/chunk_iterate.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"

namespace dravelund {
namespace {

constexpr int ChunkCount = 3;

void Propagate(const auto& filter, auto show) {
    for (auto [entity, color, visual] : ChunkIterate(filter, ChunkCount))
        if (std::exchange(color.IsDirty, false)) show(color, visual);
}

} // namespace

void SetColorSystem::Run() {
    Propagate(_quads, [](const ColorComponent&, RenderQuad& quad) { quad.ColorIsDirty = true; });
    Propagate(_emissive, [](const ColorComponent& color, const EmissiveRendererComponent& emissive) {
        Material& material = emissive.Renderer->OwnMaterial();
        material.SetColor("_EmissionColor", color.Color());
        material.SetFloat("_EmissionPower", color.Power());
    });

    // A sprite renderer or a label takes the colour alone.
    const auto tint = [](const ColorComponent& color, const auto& visual) {
        if (visual.Reference) visual.Reference->SetColor(color.Color());
    };
    Propagate(_sprites, tint);
    Propagate(_labels, tint);
}

} // namespace dravelund
