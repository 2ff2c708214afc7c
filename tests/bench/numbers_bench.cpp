#include "app/modules.h"
#include "engine/application.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "kit/numbers/number_spacing.h"
#include "kit/numbers/text_particle_service.h"
#include "kit/vfx_data.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace dravelund {
namespace {

// A crowd's numbers as a busy run floats them: this many alive at once, each born over a struck enemy in a field as
// large as an upright view's middle, where the crowd presses round the hero. As numbers fade, others take their
// places, so their ages spread as in a run. With spacing:0 the numbers move and age alone, so the difference of the
// two cases is what the spacing costs.
void NumbersFrame(benchmark::State& state) {
    TempFolder data;
    Application application({.DataFolder = data.Path(),
                             .ContentFolders = {platform::ResourceFolder() / "content"},
                             .TimeSource = std::make_shared<VirtualClock>()});
    RegisterGameTypes();
    const auto vfx = Content::Load<VfxData>("presentation/vfx");
    const TextParticleService numbers(vfx->ParticleSymbols(), vfx->ParticleSystemsPack());
    using Style = TextParticleService::TextParticleTypeEnum;
    GameObject& root = *numbers.GetTextParticleSystem(Style::DefaultDamage).GetObject().Parent();
    root.GetComponent<NumberSpacing>()->SetEnabled(state.range(1) != 0);
    const auto systems = root.GetComponentsInChildren<ParticleSystem>();

    const auto alive = [&] {
        std::size_t count = 0;
        for (const auto& system : systems)
            count += system->Particles().size();
        return count;
    };
    const auto crowd = static_cast<std::size_t>(state.range(0));
    const auto refill = [&] {
        for (std::size_t count = alive(); count < crowd; ++count)
            numbers.SpawnParticle({Random::Range(-7.f, 7.f), Random::Range(-9.f, 9.f)}, Random::Range(3, 480),
                                  static_cast<Style>(Random::Range(0, 8)), 1);
    };
    // Half a second of a crowd struck, so that the numbers have spread out in age before they are timed.
    for (int frame = 0; frame < 30; ++frame) {
        refill();
        application.Frame();
    }
    double shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        refill();
        state.ResumeTiming();
        application.Frame();
        shown += static_cast<double>(alive());
    }
    state.counters["numbers"] = benchmark::Counter(shown, benchmark::Counter::kAvgIterations);
}
BENCHMARK(NumbersFrame)
    ->ArgNames({"numbers", "spacing"})
    ->ArgsProduct({{62, 248}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dravelund
