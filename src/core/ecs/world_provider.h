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
    static EcsWorld& WorldEnumToEcsWorld(WorldEnum worldEnum);

    // For code that may also run outside a run, or while it is torn down.
    static bool HasGameWorld() { return Current().HasGameWorld(); }
    static bool HasScenarioWorld() { return Current().HasScenarioWorld(); }
    static bool HasGuiWorld() { return Current().HasGuiWorld(); }

    // Null until they are registered, and dead once they are gone.
    static Entity Hero() { return Current().Hero(); }
    static Entity Scenario() { return Current().Scenario(); }

private:
    // Asking must not make a provider, for the scene may be on its way out: without one, the worlds are empty.
    static const RunWorlds& Current();

    RunWorlds _worlds;
};

} // namespace dravelund
