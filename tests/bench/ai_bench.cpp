/*
 * Times the AI systems by themselves in a world the other systems keep alive. Two system lists
 * share that world: the core list moves things and keeps the heat maps, and the AI list borrows
 * three map systems from it, so the core list is built first. The hero and the crowd are made once
 * both lists are initialised. Each step then runs a frame of the application and the core list off
 * the clock, and reports the AI list's run as its time.
 */
#include "app/modules.h"
#include "app/world_startups.h"
#include "bench/allocations.h"
#include "core/ecs/clock/time_module.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_module.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/heat_maps/heat_map_module.h"
#include "core/ecs/heat_maps/heat_maps.h"
#include "core/ecs/physics/physics_module.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/transforms/transformation_module.h"
#include "core/ecs/world_provider.h"
#include "core/ecs/world_space.h"
#include "core/events/globals_invoker.h"
#include "core/utils/math_extensions.h"
#include "engine/application.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "gameplay/actors/ai/ai_module.h"
#include "gameplay/actors/character_counter.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/mono_factory.h"
#include "gameplay/combat/damage/damage_components.h"
#include "support/temp_folder.h"

#include <chrono>

namespace dravelund {
namespace {

// Times the AI module alone, while a crowd chases a hero who walks in a circle. The core modules run untimed.
void AiFrame(benchmark::State& state) {
    const TempFolder data;
    Application application({.DataFolder = data.Path(), .TimeSource = std::make_shared<VirtualClock>()});
    RegisterGameTypes();
    EcsWorld world, scenario; // the hero's weapon is equipped through the scenario world
    TimeTracker clock;
    WorldProvider& provider = GameObject::Create("Worlds").AddComponent<WorldProvider>();
    provider.Worlds().SetGameWorld(world);
    provider.Worlds().SetScenarioWorld(scenario);
    provider.GetObject().AddComponent<CharacterCounter>();
    WorldSpace::SetWorldCenter({});

    SystemList core(world);
    OfferRun(core, provider.Worlds(), clock);
    core.Add<GlobalsInvoker>();
    AddModule(core, TimeModuleInjector());
    AddModule(core, TransformationModuleInjector());
    AddModule(core, PhysicsModuleInjector());
    AddModule(core, HeatMapModuleInjector());
    AddModuleEvents(core, TransformationModuleInjector()).OneFrame<TakeDamageEvent>().Init();
    // The AI's list is made last, so what the world's entities do outside a system asks it: it is offered the run
    // too, and the crowds' maps that the core list keeps.
    SystemList ai(world);
    OfferRun(ai, provider.Worlds(), clock);
    // The results are dereferenced unchecked, so the core list has to offer all three maps by now.
    ai.Inject(*core.TryInjected<GroundHeatMapSystem>())
        .Inject(*core.TryInjected<AirHeatMapSystem>())
        .Inject(*core.TryInjected<ObstacleMapSystem>());
    AddModuleEvents(AddModule(ai, AiModuleInjector()), AiModuleInjector()).Init();

    const Entity hero = Content::Load<HeroData>("heroes/orphan/hero")->CreateEntity();
    provider.Worlds().SetHero(hero);
    const char* const kinds[] = {"demons/imp", "demons/glutton", "angels/cherub", "bugs/bug"};
    // The kinds take turns: of 2,000 enemies each kind gets 500, all placed within 10 units of the
    // centre.
    for (int index = 0; index < state.range(0); ++index)
        MonoFactory::CreateEnemy(*Content::Load<EnemyData>(std::string("enemies/") + kinds[index % std::size(kinds)]),
                                 Random::InsideUnitCircle() * 10.f);

    const auto runCore = [&] {
        application.Frame();
        // A circle of radius 5 at half a radian per unit of clock time, so one round takes about
        // 12.6. The position is set before the core list runs, so its systems work with the new
        // one.
        hero.Get<PositionComponent>().SetPosition(RotateVector({5, 0}, clock.TotalTime() / 2));
        core.Run();
    };
    // These frames run before the benchmark's loop, so neither their time nor their allocations
    // are counted.
    for (int warmUp = 0; warmUp < 600; ++warmUp) {
        runCore();
        ai.Run();
    }
    // The allocations are counted over the whole step, the core list included; only the time is
    // the AI's alone.
    MeasureWithAllocations(state, [&] {
        runCore();
        const auto start = std::chrono::steady_clock::now();
        ai.Run();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    });
}
// Manual time makes the benchmark use what SetIterationTime was given instead of the length of the
// whole step.
BENCHMARK(AiFrame)->Arg(2'000)->Arg(10'000)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace
} // namespace dravelund
