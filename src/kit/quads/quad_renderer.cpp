/*
 * Holds three quad batches, for characters, corpses and effects, in one application-wide state and
 * draws them through a subscription to the display's world drawing. The group accessors and Share
 * all go through the same check, so SetupRenderer has to run before them. SetupUV touches no
 * group: it writes size, offset and picture to the quad and marks them, and the group copies them
 * into its slot later.
 */
#include "kit/quads/quad_renderer.h"

#include "engine/base/per_application.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "kit/quads/render_group.h"
#include "kit/vfx_data.h"

namespace dravelund {
namespace {

struct SceneGroups : Owner {
    explicit SceneGroups(const RendererData& data)
        : Characters(data.CharactersMaterial()), Corpses(data.CorpsesMaterial()), Effects(data.EffectsMaterial()) {
        Display::DrawingWorld().Subscribe(this, &SceneGroups::Render);
    }

    void Render(DrawList& list) {
        if (!QuadRenderer::RendererEnabled()) return;
        for (RenderGroup* group : {&Corpses, &Characters, &Effects})
            group->Render(list);
    }

    RenderGroup Characters, Corpses, Effects;
};

struct RendererState {
    std::shared_ptr<SceneGroups> Groups;
    bool Enabled = true;
};

const std::shared_ptr<SceneGroups>& Groups() {
    const auto& groups = PerApplication<RendererState>().Groups;
    if (!groups) throw Error("The quad renderer has not been set up");
    return groups;
}

} // namespace

void QuadRenderer::SetupRenderer(const VfxData& vfxData) {
    // Assigns the whole state, so drawing is also switched on again if it was off.
    PerApplication<RendererState>() = {std::make_shared<SceneGroups>(vfxData.RendererData())};
}

void QuadRenderer::SetupUV(RenderQuad& quad, AssetRef<Sprite> sprite, float scale) {
    if (!sprite) {
        quad.PivotOffset = quad.ScaleModified = {};
        return;
    }
    const Rect& bounds = sprite->Bounds();
    const Vec2 size = Vec2(bounds.Width, bounds.Height) * scale;
    // The x is negated because the offset is kept for the flipped picture. A centre at x = 0.5
    // with scale 2 is stored as -1, which the group places at +1 unflipped and at -1 flipped.
    const Vec2 pivotOffset = bounds.Center() * Vec2(-scale, scale);
    // Frames are trimmed one by one, so the next would be stretched over the last one's rectangle.
    quad.TransformIsDirty |= size != quad.ScaleModified || pivotOffset != quad.PivotOffset;
    quad.ScaleModified = size;
    quad.PivotOffset = pivotOffset;
    quad.Sprite = sprite;
    quad.SpriteIsDirty = true;
}

bool QuadRenderer::RendererEnabled() {
    return PerApplication<RendererState>().Enabled;
}

void QuadRenderer::SetRendererEnabled(bool enabled) {
    PerApplication<RendererState>().Enabled = enabled;
}

RenderGroup& QuadRenderer::CharactersRenderGroup() {
    return Groups()->Characters;
}

RenderGroup& QuadRenderer::CorpsesRenderGroup() {
    return Groups()->Corpses;
}

RenderGroup& QuadRenderer::EffectsRenderGroup() {
    return Groups()->Effects;
}

std::shared_ptr<RenderGroup> QuadRenderer::Share(RenderGroup& group) {
    // The pointer leads to the group but counts as a hold on the current set, so the group has to
    // belong to that set.
    return {Groups(), &group};
}

} // namespace dravelund
