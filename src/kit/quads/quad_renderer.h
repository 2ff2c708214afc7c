#pragma once

#include "engine/content/asset.h"
#include "kit/quads/quad_components.h"

#include <memory>

namespace dravelund {

class RenderGroup;
class VfxData;

// Draws the game scene's RenderQuads in three groups, sorted by depth among the sprite renderers. The game world sets
// it up before it adds the quads module; from there on the groups are drawn in every frame until the world ends.
class QuadRenderer {
public:
    // The depth offset that puts a bar or a marker in front of the characters.
    static constexpr float DEFAULT_OVERLAY_DEPTH_OFFSET = -5;

    // Replaces the groups of the last game scene.
    static void SetupRenderer(const VfxData& vfxData);

    // Points the quad at a sprite. Without one, it vanishes when its transform is next refreshed.
    static void SetupUV(RenderQuad& quad, AssetRef<Sprite> sprite, float scale);

    // While it is off the groups are kept up to date, but not drawn.
    static bool RendererEnabled();
    static void SetRendererEnabled(bool enabled);

    // These throw before the first set-up.
    static RenderGroup& CharactersRenderGroup();
    static RenderGroup& CorpsesRenderGroup();
    static RenderGroup& EffectsRenderGroup();
    // A hold on one of them that keeps all three: the next scene may set up its own before this world has ended.
    static std::shared_ptr<RenderGroup> Share(RenderGroup& group);
};

} // namespace dravelund
