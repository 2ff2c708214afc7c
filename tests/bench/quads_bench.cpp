/*
 * Times the frame of a large animated crowd, from the entity systems to the finished draw list.
 * AddQuads fills a world with three render groups, CircleSystem keeps the entities moving, and the
 * quad renderer's output is gathered by raising Display::DrawingWorld. Each frame runs the
 * application, then the systems, then the drawing, so the list shows the positions of that same
 * frame.
 */
#include "app/modules.h"
#include "bench/allocations.h"
#include "core/ecs/clock/time_module.h"
#include "core/ecs/clock/time_tracker.h"
#include "engine/application.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/ecs/world.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "gameplay/feedback/mark_render_quad_transform_dirty_system.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/animation_module.h"
#include "kit/color/color_components.h"
#include "kit/quads/quad_renderer.h"
#include "kit/quads/render_quads_module.h"
#include "kit/vfx_data.h"
#include "support/temp_folder.h"

namespace dravelund {
namespace {

constexpr float FieldRadius = 12;

class CircleSystem : public System {
public:
    void Run() override {
        for (auto [entity, position] : _all) {
            const Vec2 point = position.Position();
            // The step is 0.002 of the radius at a right angle to it: from (10, 0) the point moves
            // by (-0.00002, 0.02). The sideways step alone would lengthen the radius by two
            // millionths each run; the last term takes the same share away, so the crowd circles
            // without drifting out of view.
            position.SetPosition(point + 0.002f * Vec2(-point.y, point.x) - 0.000002f * point);
        }
    }

private:
    Filter<PositionComponent> _all{World()};
};

template <class GroupTag>
void AddQuads(EcsWorld& world, int count, const std::string& clip) {
    while (count-- > 0) {
        const Entity entity = world.NewEntity();
        entity.Set(PositionComponent(Random::InsideUnitCircle() * FieldRadius));
        entity.Get<ScaleComponent>().SetScale(1);
        entity.Get<ColorComponent>().SetColor(Color::White);
        SwitchCurrentAnimation(entity.Get<SheetAnimationComponent>(), SheetAnimationSo::OfArt(clip));
        // The results are dropped: Get is called here to give the entity the component.
        entity.Get<FacingDirectionComponent>();
        entity.Get<RenderQuad>();
        entity.Get<GroupTag>();
    }
}

// All that our code does for 10,000 moving, animated quads that are all in view, up to handing them to the GPU.
void QuadCrowd(benchmark::State& state) {
    const TempFolder data;
    Application application({.DataFolder = data.Path(), .TimeSource = std::make_shared<VirtualClock>()});
    RegisterGameTypes();
    EcsWorld world;
    TimeTracker clock;
    QuadRenderer::SetupRenderer(*Content::Load<VfxData>("presentation/vfx"));

    SystemList systems(world);
    AddModule(systems, TimeModuleInjector()).Add<CircleSystem>();
    AddModule(systems, RenderQuadsModule());
    AddModule(systems, AnimationModuleInjector()).Add<MarkRenderQuadTransformDirtySystem>().Init();
    AddQuads<CharactersRenderGroupTag>(world, 7'000, "art/enemies/imp/Move");
    AddQuads<CorpsesRendererGroupTag>(world, 2'000, "art/enemies/bug/Death");
    AddQuads<EffectsRendererGroupTag>(world, 1'000, "art/effects/explosion/Explosion");

    DrawList list;
    const auto frame = [&] {
        application.Frame();
        systems.Run();
        // With a radius of 12 the view is 36 units wide and reaches from -18 to 18, which leaves 6
        // units round the field for the quads' own size.
        list.Begin(Rect::Around({}, Vec2(3 * FieldRadius)));
        Display::DrawingWorld().Raise(list);
        list.Finish();
    };
    // Sixty untimed frames keep the work of the first frames out of the figures.
    for (int warmUp = 0; warmUp < 60; ++warmUp)
        frame();
    MeasureWithAllocations(state, frame);
    state.counters["quads"] = static_cast<double>(list.Quads().size());
    state.counters["drawCalls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(QuadCrowd)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dravelund
