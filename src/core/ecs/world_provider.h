#pragma once

#include "core/utils/singleton.h"
#include "engine/ecs/world.h"

namespace dravelund {

// Names the worlds of the running game scene and its two well-known entities. It does not own the worlds.
class WorldProvider : public Singleton<WorldProvider> {
public:
    enum class WorldEnum { GameWorld, ScenarioWorld };

    // These throw before the world is registered and after it is destroyed.
    static EcsWorld& GameWorld();
    static EcsWorld& ScenarioWorld();
    static EcsWorld& GuiWorld();
    static EcsWorld& DefaultWorld() { return GameWorld(); }
    static EcsWorld& WorldEnumToEcsWorld(WorldEnum worldEnum);

    // For code that may also run outside a run, or while it is torn down.
    static bool HasGameWorld();
    static bool HasScenarioWorld();
    static bool HasGuiWorld();

    // Null until they are registered, and dead once they are gone.
    static Entity Hero();
    static Entity Scenario();

    void SetGameWorld(EcsWorld& world) { _gameWorld = world; }
    void SetGameScenarioWorld(EcsWorld& world) { _scenarioWorld = world; }
    void SetGuiWorld(EcsWorld& world) { _guiWorld = world; }
    void SetHero(Entity entity) { _hero = entity; }
    void SetScenario(Entity entity) { _scenario = entity; }

private:
    static EcsWorld* Find(Ref<EcsWorld> WorldProvider::* world);

    Ref<EcsWorld> _gameWorld;
    Ref<EcsWorld> _scenarioWorld;
    Ref<EcsWorld> _guiWorld;
    Entity _hero;
    Entity _scenario;
};

} // namespace dravelund
