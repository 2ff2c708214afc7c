/*
 * Runs the world around the hero. One system moves the world's rectangle after him, and two others
 * test positions against that rectangle, to bring entities back or to have them destroyed. Another
 * turns projectiles round at the edge of the camera's view. The last owns the WorldGenerator: a
 * routine creates it once the scenario is alive, and from then on each frame applies a change of
 * map and walks the ground to the hero's screen.
 */
#include "gameplay/combat/world/game_world_module.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/heat_maps/heat_map_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_space.h"
#include "core/events/globals.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/combat/triggers/rect_triggers.h"
#include "gameplay/combat/world/base_chunk_entity_data.h"
#include "gameplay/combat/world/ground_sources.h"
#include "gameplay/combat/world/map_ground.h"
#include "gameplay/combat/world/world_components.h"
#include "gameplay/combat/world/world_generator.h"
#include "kit/camera/camera_controller.h"

namespace dravelund {
namespace {

// In whole units, because every move has the obstacle map made anew.
class MoveWorldCenterPositionSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        // Rounded down on both axes, so a hero at (10.7, -0.2) gives (10, -1), and the centre
        // stays put until he crosses into another whole unit.
        const Vec2 target = glm::floor(GetWorldPivotPosition());
        // Both sides are floats, so they are compared with a tolerance. A real move is at least
        // one unit long, far above it.
        if (Length(WorldSpace::WorldRect().Center() - target) < RoundingError) return;
        // The centre is set before the event is published, so that whoever rebuilds the obstacle
        // map finds the new rectangle.
        WorldSpace::SetWorldCenter(target);
        Globals<UpdateObstacleMapEvent>::PublishDelayed(World());
    }

private:
    static constexpr float RoundingError = 0.01f;

    Vec2 GetWorldPivotPosition() const {
        const Entity hero = _worlds->Hero();
        return hero.IsAlive() ? hero.Get<PositionComponent>().Position() : _worldCenter;
    }

    Ref<RunWorlds> _worlds;
    Vec2 _worldCenter{}; // While there is no hero.
};

// Tagged entities that the hero has left behind are not lost: they are put back at a random place
// just out of the player's sight.
class RelocateEntitiesOutsideWorldSystem : public System {
public:
    void Run() override {
        const Rect field = WorldSpace::WorldRect();
        CameraController* camera = nullptr; // Found at the first that left, once a frame.
        for (auto [entity, position] : _entities)
            if (!field.Contains(position.Position())) {
                if (!camera) camera = &Injected<CameraController>();
                position.SetPosition(camera->GetRandomPositionOutsideOfScreenView());
            }
    }

private:
    Filter<PositionComponent, RelocateOnExitWorldSpaceTag> _entities{World()};
};

// Sends a projectile back in a straight line to where its owner stands at that moment. It does not
// home in: the direction is set only in a frame that finds the shot outside the view.
class FlyTowardsOwnerOnExitWorldSpace : public System {
public:
    void Init() override { _cameraController = TryInjected<const CameraController>(); }

    void Run() override {
        for (auto [shot, turns, velocity, projectile, position, speed] : _shots) {
            if (_cameraController->IsInsideFOV(position.Position())) continue;
            if (turns.Count <= 0) return Globals<DestroyEntityEvent>::Publish(shot);
            // Spent before the owner is looked at, so a shot whose owner is dead uses up its turns
            // as well and does not fly on for ever.
            --turns.Count;
            const Entity owner = projectile.ProjectileOwner;
            if (owner.IsDead()) continue;
            const Vec2 direction = Normalized(owner.Get<PositionComponent>().Position() - position.Position());
            // The speed is read anew here, so a turn also takes up any change in the stat since
            // the shot was fired.
            velocity.Velocity = direction * speed.GetClampedValue();
            // Made from the same direction as the velocity, so that the shot points the way it
            // flies.
            shot.Get<RotationComponent>().SetRadAngle(AngleOfFlight(direction));
        }
    }

private:
    Filter<FlyTowardsOwnerOnExitWorldSpaceComponent, VelocityComponent, ProjectileComponent, PositionComponent,
           SpeedComponent>
        _shots{World()};
    Ref<const CameraController> _cameraController; // The view that a shot turns back at.
};

// Keeps _currentScreenLocalPosition as the screen that the ground is laid around, which may lag
// behind the hero until Run has caught up. Nothing is laid before SetUp has made the generator.
class GenerateWorldNearPlayerSystem : public System {
public:
    explicit GenerateWorldNearPlayerSystem(const IGroundStartup& gameStartupService)
        : _gameStartupService(gameStartupService) {}

    void Init() override {
        _worlds = Injected<RunWorlds>();
        StartRoutine(SetUp());
    }

    void Run() override {
        const Entity hero = _worlds->Hero();
        // The generator is empty until SetUp has finished, and a dead hero has no position to
        // follow.
        if (!_worldGenerator || hero.IsDead()) return;
        // Comes before the walk below. ChangeMap leaves no chunks at all, and a walk fills only
        // the lines ahead, so the whole block has to be laid again first. If several changes
        // arrive in one frame, the first is used.
        if (!_mapChanges.IsEmpty()) {
            auto [entity, change] = _mapChanges.First();
            _worldGenerator->ChangeMap(*change.NewMap);
            _worldGenerator->GenerateMap(CurrentScreenPosition());
        }
        // Screen by screen, so that a leap leaves no hole in the ground.
        const Vec2i goal = WorldGenerator::GetScreenLocalPosition(hero.Get<PositionComponent>().Position());
        while (_currentScreenLocalPosition != goal) {
            // One screen at most along each axis, as UpdateWorld requires. From (0, 0) to (3, 1)
            // the steps are (1, 1), (1, 0) and (1, 0).
            const Vec2i step = glm::sign(goal - _currentScreenLocalPosition);
            // Moved first, because UpdateWorld wants the centre of the screen that has been
            // reached, not of the one left.
            _currentScreenLocalPosition += step;
            _worldGenerator->UpdateWorld(CurrentScreenPosition(), Vec2(step));
        }
    }

private:
    // The immortal chest's mode keeps a wider block of ground around the hero.
    static constexpr WorldGeneratorConfig ImmortalChestGround{.Screens = {7, 7}};

    Routine SetUp() {
        // The map hangs on the scenario entity, so there is nothing to build from until that is
        // alive. The wait gives way to the game for a frame at a time.
        while (_worlds->Scenario().IsDead())
            co_await NextFrame();
        const WorldGeneratorConfig config =
            _gameStartupService.IsImmortalChestRun() ? ImmortalChestGround : WorldGeneratorConfig{};
        const MapGround& map = *_worlds->Scenario().Get<RefComponent<MapGround>>().Reference;
        const int stageIndex = Injected<const IStageProgress>().CurrentStageIndex();
        // Built in place in the optional, which is also what tells Run that it may start.
        _worldGenerator.emplace(map, stageIndex, config, Injected<TimeTracker>());
        // Lays the first block whole. Quests are rolled only for cells that the hero walks up to
        // later, so none lies here.
        _worldGenerator->GenerateMap(CurrentScreenPosition());
    }

    // The centre of the hero's screen, in world units.
    Vec2 CurrentScreenPosition() const {
        return Vec2(WorldGenerator::GetScreenLocalToWorld(_currentScreenLocalPosition));
    }

    const IGroundStartup& _gameStartupService;
    Ref<RunWorlds> _worlds;
    std::optional<WorldGenerator> _worldGenerator;
    Vec2i _currentScreenLocalPosition; // The hero's, who starts at the origin.
    Filter<ChangeGameWorldEvent> _mapChanges{World()};
};

class DestroyEntitiesOutsideWorldSystem : public System {
public:
    void Run() override {
        const Rect field = WorldSpace::WorldRect();
        // Asks for the destruction by an event and leaves the entity as it is during the loop.
        for (auto [entity, position] : _entities)
            if (!field.Contains(position.Position())) Globals<DestroyEntityEvent>::Publish(entity);
    }

private:
    Filter<PositionComponent, DestroyOnExitWorldSpaceTag> _entities{World()};
};

} // namespace

void GameWorldModuleInjector::InjectSystems(SystemList& systems) const {
    // The system that moves the world's rectangle is added ahead of the two that test positions
    // against it.
    systems.Add<MoveWorldCenterPositionSystem>()
        .Add<RelocateEntitiesOutsideWorldSystem>()
        .Add<FlyTowardsOwnerOnExitWorldSpace>()
        .Add<GenerateWorldNearPlayerSystem>(_gameStartupService)
        .Add<DestroyEntitiesOutsideWorldSystem>();
}

void GameWorldModuleInjector::InjectEvents(SystemList& systems) const {
    // A change of map must not outlast its frame: Run would otherwise destroy and lay the ground
    // again each time it met the event.
    systems.OneFrame<ChangeGameWorldEvent>();
}

void RegisterGameWorldTypes() {
    Types::Add<BaseChunkEntityData, Chunk, MapQuests, TriggerRectEntityComponent>();
}

} // namespace dravelund
