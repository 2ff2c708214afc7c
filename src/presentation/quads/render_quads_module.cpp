/*
 * Keeps three groups of quads in step with the entities that carry them, and draws them with the
 * world. SetupRenderer must come before InjectSystems, because each system takes a share in the
 * groups current at that moment. A system's Run writes its entities into its group, while drawing
 * happens separately, when the display asks for its draw list. The enabled flag is looked at only
 * there.
 */
#include "presentation/quads/render_quads_module.h"

#include "core/ecs/chunk_iterate.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/base/per_application.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "presentation/color/color_components.h"
#include "presentation/quads/render_group.h"
#include "presentation/vfx_data.h"

namespace dravelund {
namespace {

// It subscribes with its own address, so it must stay where make_shared built it.
struct SceneGroups : Owner {
    explicit SceneGroups(const RendererData& data)
        : Characters(data.CharactersMaterial), Corpses(data.CorpsesMaterial), Effects(data.EffectsMaterial) {
        Display::DrawingWorld().Subscribe(this, &SceneGroups::Render);
    }

    void Render(DrawList& list) {
        if (!RenderQuadsModule::RendererEnabled()) return;
        for (RenderGroup* group : {&Corpses, &Characters, &Effects})
            group->Render(list);
    }

    RenderGroup Characters, Corpses, Effects;
};

struct RendererState {
    std::shared_ptr<SceneGroups> Groups;
    bool Enabled = true;
};

// This refers to the stored pointer itself, which the next set-up replaces, so copy it to keep the
// groups for longer.
const std::shared_ptr<SceneGroups>& Groups() {
    const auto& groups = PerApplication<RendererState>().Groups;
    if (!groups) throw Error("The quad renderer has not been set up");
    return groups;
}

template <class Tag>
class RenderQuadsSystem : public System {
public:
    // It shares in the groups, because the next scene may set up its own before this world has ended.
    explicit RenderQuadsSystem(RenderGroup& group) : _renderGroup(Groups(), &group) {}

    void Run() override {
        // Entities without a facing are not in this filter and keep the flip they have.
        for (auto [entity, quad, facing] : _directionFilter)
            quad.FlipX = facing.FacingDirection() == FacingDirection::Left;

        RenderGroup& group = *_renderGroup;
        group.ReleaseSlotsOfTheDead();
        // A grown buffer has to be filled afresh, so even quads that have not changed are marked
        // before the update below.
        if (group.IncreaseBufferTo(_filter.Count()))
            for (auto [entity, quad, position, color] : _filter)
                quad.MarkAllDirty();

        for (auto [entity, quad, position, color] : ChunkIterate(_filter, 2))
            group.UpdateBufferValues(entity, quad, position, color);
    }

    // This is the group the system has held since it was made, which may no longer belong to the
    // current set-up.
    void Destroy() override { _renderGroup->Dispose(); }

private:
    // Points at one group but shares ownership of the whole SceneGroups, so its siblings live on
    // with it. The group passed in must therefore come from the current Groups().
    std::shared_ptr<RenderGroup> _renderGroup;
    Filter<RenderQuad, FacingDirectionComponent, Tag> _directionFilter{World()};
    Filter<RenderQuad, PositionComponent, ColorComponent, Tag> _filter{World()};
};

} // namespace

void RenderQuadsModule::SetupRenderer(const VfxData& vfxData) {
    // Replaces the whole state, so drawing is switched on again even if it had been turned off.
    PerApplication<RendererState>() = {std::make_shared<SceneGroups>(vfxData.RendererData)};
}

void RenderQuadsModule::InjectSystems(SystemList& systems) const {
    systems.Add<RenderQuadsSystem<CharactersRenderGroupTag>>(CharactersRenderGroup())
        .Add<RenderQuadsSystem<CorpsesRendererGroupTag>>(CorpsesRenderGroup())
        .Add<RenderQuadsSystem<EffectsRendererGroupTag>>(EffectsRenderGroup());
}

void RenderQuadsModule::SetupUV(RenderQuad& quad, AssetRef<Sprite> sprite, float scale) {
    if (!sprite) {
        // Neither dirty flag is raised here, and the quad keeps its old Sprite.
        quad.PivotOffset = quad.ScaleModified = {};
        return;
    }
    const Rect& bounds = sprite->Bounds();
    // Bounds 2 wide and 4 high, centred on (0.5, 1), at scale 2 give a size of (4, 8) and a pivot
    // offset of (-1, 2).
    const Vec2 size = Vec2(bounds.Width, bounds.Height) * scale;
    const Vec2 pivotOffset = bounds.Center() * Vec2(-scale, scale);
    // Frames are trimmed one by one, so the next would be stretched over the last one's rectangle.
    quad.TransformIsDirty |= size != quad.ScaleModified || pivotOffset != quad.PivotOffset;
    // Stored only after the comparison above, which needs the previous frame's values.
    quad.ScaleModified = size;
    quad.PivotOffset = pivotOffset;
    quad.Sprite = sprite;
    quad.SpriteIsDirty = true;
}

bool RenderQuadsModule::RendererEnabled() {
    return PerApplication<RendererState>().Enabled;
}

void RenderQuadsModule::SetRendererEnabled(bool enabled) {
    PerApplication<RendererState>().Enabled = enabled;
}

RenderGroup& RenderQuadsModule::CharactersRenderGroup() {
    return Groups()->Characters;
}

RenderGroup& RenderQuadsModule::CorpsesRenderGroup() {
    return Groups()->Corpses;
}

RenderGroup& RenderQuadsModule::EffectsRenderGroup() {
    return Groups()->Effects;
}

} // namespace dravelund
