#include "gameplay/feedback/set_color_system.h"

#include "core/ecs/chunk_iterate.h"
#include "engine/render/sprite_renderer.h"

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

    Propagate(_sprites, [](const ColorComponent& color, const RefComponent<SpriteRenderer>& sprite) {
        if (sprite.Reference) sprite.Reference->SetColor(color.Color());
    });
}

} // namespace dravelund
