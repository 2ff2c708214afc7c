/*
 * Carries changed colours from the colour components to whatever draws them: quads, emissive
 * materials, sprites and labels.
 */
#include "gameplay/feedback/set_color_system.h"

#include "core/ecs/chunk_iterate.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"

namespace dravelund {
namespace {

// Exchanging the mark reads and clears it in one step, so an unchanged colour costs no write to
// its visual. A mark on an entity that is not visited stays set.
void Propagate(const auto& filter, int chunkCount, auto show) {
    for (auto [entity, color, visual] : ChunkIterate(filter, chunkCount))
        if (std::exchange(color.IsDirty, false)) show(color, visual);
}

} // namespace

void SetColorSystem::Run() {
    // A quad is only marked here; no colour is copied into it.
    Propagate(_quads, _chunkCount, [](const ColorComponent&, RenderQuad& quad) { quad.ColorIsDirty = true; });
    Propagate(_emissive, _chunkCount, [](const ColorComponent& color, const EmissiveRendererComponent& emissive) {
        Material& material = emissive.Renderer->OwnMaterial();
        material.SetColor(EmissionColor, color.Color());
        material.SetFloat(EmissionPower, color.Power());
    });

    // A sprite renderer or a label takes the colour alone.
    const auto tint = [](const ColorComponent& color, const auto& visual) {
        if (visual.Reference) visual.Reference->SetColor(color.Color());
    };
    Propagate(_sprites, _chunkCount, tint);
    Propagate(_labels, _chunkCount, tint);
}

} // namespace dravelund
