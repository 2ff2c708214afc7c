/*
 * Times a frame of the core modules on a field of synthetic entities, without the game's content
 * or AI. AddThing makes the base that enemies, shots and drops share, and OrbitSystem steers
 * whatever has a position and a velocity, so the transforms, physics and heat maps have moving
 * things to work on in every frame. The systems are initialised before the field is filled, and
 * the same frame function serves the warm-up and the measurement.
 */
#include "bench/allocations.h"
#include "core/ecs/clock/time_module.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_module.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/heat_maps/heat_map_components.h"
#include "core/ecs/heat_maps/heat_map_module.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/physics/physics_module.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/transforms/transformation_module.h"
#include "core/ecs/world_provider.h"
#include "core/ecs/world_space.h"
#include "core/events/globals_invoker.h"
#include "engine/application.h"
#include "engine/base/random.h"
#include "support/temp_folder.h"

namespace dravelund {
namespace {

constexpr float FieldRadius = 12;

// Keeps everything moving, on circles round the middle of the field.
class OrbitSystem : public System {
public:
    void Run() override {
        // The first part is at right angles to the position, the second points inward: at (10, 0)
        // the velocity is (-0.003, 2). Straight steps along a tangent drift slowly outward, and
        // the inward part works against that, so that the crowd stays on the field over many
        // frames.
        for (auto [entity, position, body] : _bodies)
            body.Velocity = 0.2f * Vec2(-position.Position().y, position.Position().x) - 0.0003f * position.Position();
    }

private:
    Filter<PositionComponent, VelocityComponent> _bodies{World()};
};

// Get is called here to add a component with its default value; the result is not needed. Every
// thing has a scene object of its own, so 2,000 enemies with the shots and drops make 3,300 of
// them.
Entity AddThing() {
    const Entity entity = EntityFactory::CreateEmptyEntity();
    entity.Set(PositionComponent(Random::InsideUnitCircle() * FieldRadius));
    entity.Set(RefComponent<Transform>{GameObject::Create("Thing").GetTransform()});
    entity.Get<DefaultTransformChunkTag>();
    entity.Get<RotationComponent>();
    entity.Get<QuadrantItem>();
    entity.Get<VelocityComponent>();
    return entity;
}

void AddEnemy(int number) {
    const Entity enemy = AddThing();
    enemy.Get<AppliedForceComponent>();
    enemy.Get<FrictionComponent>();
    enemy.Set(ColliderComponent{.Radius = 0.3f, .Enabled = true});
    // The remainder splits the enemies into three nearly equal groups: 2,000 give 667, 667 and
    // 666.
    enemy.Set(SwitchColliderOverTimeComponent{number % 3});
    enemy.Get<HeatMapEntityComponent>();
    enemy.Get<GroundHeatMapEntityTag>();
}

// A frame of the core modules with so many enemies, 300 shots and 1,000 drops, all moving their scene objects.
void CoreFrame(benchmark::State& state) {
    const TempFolder data;
    Application application({.DataFolder = data.Path(), .TimeSource = std::make_shared<VirtualClock>()});
    EcsWorld world;
    TimeTracker clock;
    GameObject::Create("Worlds").AddComponent<WorldProvider>().Worlds().SetGameWorld(world);
    WorldSpace::SetWorldCenter({});

    SystemList systems(world);
    systems.Add<GlobalsInvoker>();
    AddModule(systems, TimeModuleInjector());
    AddModule(systems, TransformationModuleInjector());
    AddModule(systems, PhysicsModuleInjector());
    AddModule(systems, HeatMapModuleInjector()).Add<OrbitSystem>();
    AddModule(systems, EntityDestructionModule()).Init();

    for (int enemy = 0; enemy < state.range(0); ++enemy)
        AddEnemy(enemy);
    // A shot's collider is a child entity, unlike an enemy's, which sits on the enemy itself.
    for (int shot = 0; shot < 300; ++shot)
        EntityFactory::CreateChildColliderEntity(AddThing(), 0.5f, RLayer::ProjectileLayer);
    for (int drop = 0; drop < 1000; ++drop)
        AddThing();

    const auto frame = [&] {
        application.Frame();
        systems.Run();
    };
    // Run outside the benchmark's loop, so the buffers that grow in the first frames do not show
    // in the counters.
    for (int warmUp = 0; warmUp < 600; ++warmUp)
        frame();
    MeasureWithAllocations(state, frame);
}
BENCHMARK(CoreFrame)->Arg(2'000)->Arg(10'000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace dravelund
