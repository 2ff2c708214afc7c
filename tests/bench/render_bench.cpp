#include "bench/allocations.h"
#include "engine/application.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/forward_renderer_data.h"
#include "engine/render/painter.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "support/temp_folder.h"

namespace dravelund {
namespace {

// A run's view on a phone, filled with figures in three groups: corpses below, effects above.
class Horde {
public:
    explicit Horde(std::int64_t count) {
        const char* figures[] = {"art/enemies/imp", "art/enemies/bug", "art/enemies/angel", "art/enemies/mech"};
        RandomGenerator random(1);
        for (int index = 0; index < count; ++index) {
            const Sprite* sprite = Content::Load<Sprite>(figures[index % 4]).Get();
            const Vec2 place{random.Range(-15.0f, 15.0f), random.Range(-27.0f, 27.0f)};
            const int group = index % 10 == 0 ? 0 : index % 10 == 1 ? 2 : 1;
            _groups[group].push_back(
                {sprite, {place, place.y}, group == 2 ? random.Value() : 0, sprite->Bounds().Size()});
        }
        _looks[2].SetAdditive(true);
    }

    void MoveAndDraw(DrawList& list) {
        _step = -_step;
        for (int group = 0; group < 3; ++group) {
            for (QuadInstance& quad : _groups[group])
                quad.Position += _step;
            DrawQuadBatch(list, _groups[group], &_looks[group], {.Order = group - 1});
        }
    }

private:
    TempFolder _data;
    Application _application{{.DataFolder = _data.Path(), .TimeSource = std::make_shared<VirtualClock>()}};
    std::vector<QuadInstance> _groups[3];
    Material _looks[3];
    float _step = 0.05f;
};

// Our own share of a frame: moving, culling, sorting and batching, with every quad in view.
void MovingQuads(benchmark::State& state) {
    Horde horde(state.range(0));
    DrawList list;
    MeasureWithAllocations(state, [&] {
        list.Begin(Rect::Around({}, {31, 55}));
        horde.MoveAndDraw(list);
        list.Finish();
    });
    state.counters["draw calls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(MovingQuads)->Arg(10'000)->Unit(benchmark::kMillisecond);

// A whole 720 x 1280 frame, rasterising included: the horde over a ground that fills the screen.
void WholeFrame(benchmark::State& state) {
    Horde horde(state.range(0));
    GameObject::Create("Camera").AddComponent<Camera>().SetOrthographicSize(27);
    const SpriteShape shape{.TextureRect = {0, 0, 1024, 2048}, .Pivot = {512, 1024}, .PixelsPerUnit = 32};
    Sprite soil(std::make_shared<BitmapAtlas>(Bitmap({1024, 2048}, {40, 30, 50, 255}), false), shape);
    auto& ground = GameObject::Create("Ground").AddComponent<SpriteRenderer>();
    ground.SetSprite(soil);
    ground.SetLayer(SortingLayer::Background);
    Owner owner;
    Display::DrawingWorld().Subscribe(&owner, [&](DrawList& list) { horde.MoveAndDraw(list); });

    Display::StartOffScreen();
    Renderer renderer;
    const RenderTexture target(Screen::Size());
    state.counters["draw calls"] = renderer.DrawFrame(&target);
    platform::gpu::Finish();
    for (auto _ : state) {
        renderer.DrawFrame(&target);
        platform::gpu::Finish();
    }
}
BENCHMARK(WholeFrame)
    ->Arg(0)
    ->Arg(500)
    ->Arg(1500)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The run's full-screen passes alone, drawn as the game draws them over a 720 x 1280 picture of the horde: the drain
// and the lens, the colour split at the strength it has a few minutes into a stage or with `mirage:1` the mirage, and
// the gloom.
void RunPasses(benchmark::State& state) {
    Horde horde(1500);
    GameObject::Create("Camera").AddComponent<Camera>().SetOrthographicSize(27);
    Owner owner;
    Display::DrawingWorld().Subscribe(&owner, [&](DrawList& list) { horde.MoveAndDraw(list); });
    Display::StartOffScreen();
    Renderer renderer;
    const RenderTexture picture(Screen::Size()), target(Screen::Size());
    renderer.DrawFrame(&picture);

    const AssetRef<ForwardRendererData> passes = Content::Load<ForwardRendererData>("presentation/camera/passes");
    std::vector<Material> looks;
    for (const char* name :
         {"PullTwistRendererFeature", "FishEye", "MirageRendererFeature", "ChromaticAberrationUrpPass", "Gloom"})
        looks.push_back(*passes->FindFeature(name)->Look);
    // As the mirage shimmers from half a minute into a stage.
    looks[2].SetFloat("_Power", 1.2f);
    looks[2].SetVector("_Scale", {0.7f, 0.7f, 0, 0});
    looks[2].SetVector("_Offset", {0.15f, 0.15f, 0, 0});
    looks[3].SetFloat("_Distortion", -0.15f);
    looks[3].SetFloat("_Aspect", float(Screen::Height()) / float(Screen::Width()));
    // A run shows either the colour split or the mirage.
    const bool mirage = state.range(0) != 0;
    const std::vector<const Material*> chain{&looks[0], &looks[1], &looks[mirage ? 2 : 3], &looks[4]};
    Painter painter;
    const Surface surface{&target, {{}, Screen::Size()}};
    painter.DrawFullScreen(surface, chain, &picture);
    platform::gpu::Finish();
    for (auto _ : state) {
        painter.DrawFullScreen(surface, chain, &picture);
        platform::gpu::Finish();
    }
}
BENCHMARK(RunPasses)->ArgName("mirage")->Arg(0)->Arg(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);

} // namespace
} // namespace dravelund
