#pragma once

#include "core/ecs/run_worlds.h"
#include "core/utils/singleton.h"

namespace dravelund {

// Holds the running game scene's `RunWorlds`, for what lives outside the worlds: screens, scene objects, tools.
// A world's systems take the same object from their list instead.
class WorldProvider : public Singleton<WorldProvider> {
public:
    enum class WorldEnum { GameWorld, ScenarioWorld };

    RunWorlds& Worlds() { return _worlds; }

    // These throw before the world is registered and after it is destroyed.
    static EcsWorld& GameWorld() { return Current().GameWorld(); }
    static EcsWorld& ScenarioWorld() { return Current().ScenarioWorld(); }
    static EcsWorld& GuiWorld() { return Current().GuiWorld(); }
    // Where an entity goes when nothing says which world: the game world.
    static EcsWorld& DefaultWorld() { return GameWorld(); }
    static EcsWorld& WorldEnumToEcsWorld(WorldEnum worldEnum);

    // For code that may also run outside a run, or while it is torn down.
    static bool HasGameWorld() { return Current().HasGameWorld(); }
    static bool HasScenarioWorld() { return Current().HasScenarioWorld(); }
    static bool HasGuiWorld() { return Current().HasGuiWorld(); }

    // Null until they are registered, and dead once they are gone.
    static Entity Hero() { return Current().Hero(); }
    static Entity Scenario() { return Current().Scenario(); }

    // Plain stores into the worlds that the lists are offered, with no checks.
    void SetGameWorld(EcsWorld& world) { _worlds.SetGameWorld(world); }
    void SetGameScenarioWorld(EcsWorld& world) { _worlds.SetScenarioWorld(world); }
    void SetGuiWorld(EcsWorld& world) { _worlds.SetGuiWorld(world); }
    void SetHero(Entity entity) { _worlds.SetHero(entity); }
    void SetScenario(Entity entity) { _worlds.SetScenario(entity); }

private:
    // Asking must not make a provider, for the scene may be on its way out: without one, the worlds are empty.
    static const RunWorlds& Current();

    RunWorlds _worlds;
};

} // namespace dravelund
