/*
 * Runs one system per group tag, each carrying the world's tagged quads into the slots of its own
 * RenderGroup. The systems take QuadRenderer's current groups when they are added, so the renderer
 * has to be set up by then.
 */
#include "kit/quads/render_quads_module.h"

#include "core/ecs/chunk_iterate.h"
#include "core/ecs/transforms/transform_components.h"
#include "kit/color/color_components.h"
#include "kit/quads/quad_renderer.h"
#include "kit/quads/render_group.h"

namespace dravelund {
namespace {

template <class Tag>
class RenderQuadsSystem : public System {
public:
    // It shares in the groups, because the next scene may set up its own before this world has ended.
    explicit RenderQuadsSystem(RenderGroup& group) : _renderGroup(QuadRenderer::Share(group)) {}

    void Run() override {
        // Turning comes before the copy below, so that a new facing reaches the slot in the same
        // run.
        for (auto [entity, quad, facing] : _directionFilter)
            quad.TurnTo(facing.FacingDirection() == FacingDirection::Left);

        RenderGroup& group = *_renderGroup;
        // Freed before counting: with 150 full slots, one death and one birth leave the count at
        // 150, so nothing grows and the newcomer needs the dead one's slot.
        group.ReleaseSlotsOfTheDead();
        // Quads keep their slot numbers through growth, but the slots lose their contents. A count
        // of 151 takes the buffer from 150 to 300.
        if (group.IncreaseBufferTo(_filter.Count()))
            for (auto [entity, quad, position, color] : _filter)
                quad.MarkAllDirty();

        for (auto [entity, quad, position, color] : ChunkIterate(_filter, 2))
            group.UpdateBufferValues(entity, quad, position, color);
    }

    void Destroy() override { _renderGroup->Dispose(); }

private:
    std::shared_ptr<RenderGroup> _renderGroup;
    Filter<RenderQuad, FacingDirectionComponent, Tag> _directionFilter{World()};
    Filter<RenderQuad, PositionComponent, ColorComponent, Tag> _filter{World()};
};

} // namespace

void RenderQuadsModule::InjectSystems(SystemList& systems) const {
    systems.Add<RenderQuadsSystem<CharactersRenderGroupTag>>(QuadRenderer::CharactersRenderGroup())
        .Add<RenderQuadsSystem<CorpsesRendererGroupTag>>(QuadRenderer::CorpsesRenderGroup())
        .Add<RenderQuadsSystem<EffectsRendererGroupTag>>(QuadRenderer::EffectsRenderGroup());
}

} // namespace dravelund
