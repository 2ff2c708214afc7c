#pragma once

#include "core/ecs/module_injector.h"
#include "presentation/quads/quad_components.h"

namespace dravelund {

class RenderGroup;
class VfxData;

// Draws the entities that have a RenderQuad, sorted by depth among the sprite renderers. The game world calls
// SetupRenderer and then adds this module; from there on the groups are drawn in every frame until the world ends.
class RenderQuadsModule : public EcsModuleInjector {
public:
    // The depth offset that puts a bar or a marker in front of the characters.
    static constexpr float DEFAULT_OVERLAY_DEPTH_OFFSET = -5;

    // Replaces the groups of the last game scene.
    static void SetupRenderer(const VfxData& vfxData);
    void InjectSystems(SystemList& systems) const override;

    // Points the quad at a sprite. Without one, it vanishes when its transform is next refreshed.
    static void SetupUV(RenderQuad& quad, AssetRef<Sprite> sprite, float scale);

    // While it is off the groups are kept up to date, but not drawn.
    static bool RendererEnabled();
    static void SetRendererEnabled(bool enabled);

    // These throw before the first set-up.
    static RenderGroup& CharactersRenderGroup();
    static RenderGroup& CorpsesRenderGroup();
    static RenderGroup& EffectsRenderGroup();
};

} // namespace dravelund
