/*
 * Times frames of two hundred looping particle systems, all made from one template that is written
 * to a temporary content folder. Argument 0 times the application's frame alone; argument 1 adds
 * the filling and finishing of a draw list, so the difference between the two cases is the cost of
 * drawing on the CPU.
 */
#include "engine/application.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace dravelund {
namespace {

constexpr std::string_view Embers = R"(
components:
  - ParticleSystem:
      {sprite: art/effects/particles/dot, additive: true, sortingLayer: Foreground, loop: true, prewarm: true, rate: 26,
       box: [1.6, 0.3], spread: 40, lifetime: [0.8, 1.6], speed: [0.5, 1.4], gravity: -0.6, size: [0.07, 0.17],
       sizeOverLife: {0: 0, 0.15: 1, 1: 0.3}, colorOverLife: {0: gold, 0.5: ember, 1: blood/0}}
)";

// One frame of two hundred ember fires, all in view; with the argument 1, their quads are also sorted and batched.
void ParticlesFrame(benchmark::State& state) {
    TempFolder data, content;
    content.Write("embers.yaml", Embers);
    // The real content is listed beside the temporary folder because the template names a sprite
    // that the temporary folder does not hold.
    Application application({.DataFolder = data.Path(),
                             .ContentFolders = {content.Path(), platform::ResourceFolder() / "content"},
                             .TimeSource = std::make_shared<VirtualClock>()});
    constexpr int FireCount = 200;
    std::vector<Ref<ParticleSystem>> fires;
    fires.reserve(FireCount);
    for (int index = 0; index < FireCount; ++index)
        fires.push_back(Instantiate(LoadTemplate<ParticleSystem>("embers")));

    DrawList list;
    for (auto _ : state) {
        application.Frame();
        if (state.range(0) == 0) continue;
        list.Begin({-50, -50, 100, 100});
        Drawable::DrawAll(list);
        list.Finish();
    }
    // Both counters describe the state after the last frame, not an average over the run.
    for (const Ref<ParticleSystem>& fire : fires)
        state.counters["particles"] += fire->ParticleCount();
    state.counters["drawCalls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(ParticlesFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dravelund
