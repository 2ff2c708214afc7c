/*
 * Sets up the three worlds and the clock of a run and drives the game world from a routine.
 * RenewWorlds fills the optionals and registers the worlds with the provider, StartGameWorld
 * builds a system list on the game world, and UpdateEveryFrame runs that list. The list is built
 * on a world and a clock that a renewal destroys, so the routine stops first, then the list goes,
 * then the worlds are replaced.
 */
#include "support/ecs_test.h"

#include "app/world_startups.h"
#include "core/ecs/clock/time_module.h"
#include "core/ecs/destruction/destruction_module.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/heat_maps/heat_map_module.h"
#include "core/ecs/physics/physics_module.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/transforms/transformation_module.h"
#include "core/ecs/world_provider.h"
#include "core/ecs/world_space.h"
#include "core/events/globals_invoker.h"
#include "engine/scene/game_object.h"
#include "ledger/tracker/game_progression_tracker.h"

namespace dravelund {

EcsTest::EcsTest() {
    RenewWorlds();
}

// The scene goes while the test's worlds are still there to be asked.
EcsTest::~EcsTest() {
    _loop.Reset();
    _systems.reset();
    QuitApplication();
}

void EcsTest::StartGameWorld(const AddSystems& addSystems, const AddSystems& addEvents, const AddSystems& addFirst) {
    EntityFactory::Initialize(*Game);
    SystemList& systems = _systems.emplace(*Game);
    InjectRun(systems);
    systems.Add<GlobalsInvoker>();
    if (addFirst) addFirst(systems);
    AddModule(systems, TimeModuleInjector());
    AddModule(systems, TransformationModuleInjector());
    AddModule(systems, PhysicsModuleInjector());
    AddModule(systems, HeatMapModuleInjector());
    // The test's systems sit between the core modules, whose results they can use in the same
    // update, and the destruction systems.
    if (addSystems) addSystems(systems);
    AddModule(systems, EntityDestructionModule());

    AddModuleEvents(systems, EntityDestructionModule());
    AddModuleEvents(systems, HeatMapModuleInjector());
    AddModuleEvents(systems, TransformationModuleInjector());
    if (addEvents) addEvents(systems);
    systems.Init();
    _loop.StartRoutine(UpdateEveryFrame());
}

void EcsTest::RenewWorlds() {
    _loop.Reset();
    _systems.reset();
    // A second call finds the provider of the first and only hands it new worlds.
    if (!WorldProvider::Exists()) GameObject::Create("Worlds").AddComponent<WorldProvider>();
    RunWorlds& provider = WorldProvider::GetInstance().Worlds();
    // emplace destroys the previous world, so entities kept from before a renewal must not be
    // used.
    provider.SetGameWorld(Game.emplace());
    provider.SetScenarioWorld(Scenario.emplace());
    provider.SetGuiWorld(Gui.emplace());
    Clock.emplace();
    WorldSpace::SetWorldCenter({});
}

void EcsTest::InjectRun(SystemList& systems) {
    OfferRun(systems, WorldProvider::GetInstance().Worlds(), *Clock);
}

Entity EcsTest::NewEntityAt(Vec2 position) {
    const Entity entity = Game->NewEntity();
    entity.Set(PositionComponent(position));
    return entity;
}

Routine EcsTest::UpdateEveryFrame() {
    while (true) {
        co_await NextFrame();
        // A paused clock skips the update but keeps the routine, so updates resume by themselves.
        if (!Clock->IsPaused()) _systems->Run();
    }
}

} // namespace dravelund
