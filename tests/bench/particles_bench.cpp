#include "engine/application.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace dravelund {
namespace {

// One frame of two hundred ember fires, all in view; with the argument 1, their quads are also sorted and batched.
void ParticlesFrame(benchmark::State& state) {
    TempFolder data;
    Application application({.DataFolder = data.Path(), .TimeSource = std::make_shared<VirtualClock>()});
    std::vector<Ref<ParticleSystem>> fires;
    for (int index = 0; index < 200; ++index)
        fires.push_back(Instantiate(LoadTemplate<ParticleSystem>("effects/basic/embers")));

    DrawList list;
    for (auto _ : state) {
        application.Frame();
        if (state.range(0) == 0) continue;
        list.Begin({-50, -50, 100, 100});
        Drawable::DrawAll(list);
        list.Finish();
    }
    for (const Ref<ParticleSystem>& fire : fires)
        state.counters["particles"] += fire->ParticleCount();
    state.counters["drawCalls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(ParticlesFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dravelund
