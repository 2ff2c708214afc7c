#pragma once

#include "engine/base/owner.h"
#include "engine/base/ref.h"
#include "engine/ecs/world.h"

namespace dravelund {

// The worlds of the running game scene and its two well-known entities. It does not own the worlds.
// A world's systems take it from their list, `Injected<RunWorlds>()`, as they take the run's clock
// (`Injected<TimeTracker>()`); what lives outside the worlds reaches it through `WorldProvider`.
class RunWorlds : public Owner {
public:
    // These throw before the world is registered and after it is destroyed.
    EcsWorld& GameWorld() const;
    EcsWorld& ScenarioWorld() const;
    EcsWorld& GuiWorld() const;

    // For code that may also run outside a run, or while it is torn down.
    bool HasGameWorld() const { return bool(_gameWorld); }
    bool HasScenarioWorld() const { return bool(_scenarioWorld); }
    bool HasGuiWorld() const { return bool(_guiWorld); }

    // Null until they are registered, and dead once they are gone.
    Entity Hero() const { return _hero; }
    Entity Scenario() const { return _scenario; }

    void SetGameWorld(EcsWorld& world) { _gameWorld = world; }
    void SetScenarioWorld(EcsWorld& world) { _scenarioWorld = world; }
    void SetGuiWorld(EcsWorld& world) { _guiWorld = world; }
    void SetHero(Entity entity) { _hero = entity; }
    void SetScenario(Entity entity) { _scenario = entity; }

private:
    Ref<EcsWorld> _gameWorld;
    Ref<EcsWorld> _scenarioWorld;
    Ref<EcsWorld> _guiWorld;
    Entity _hero;
    Entity _scenario;
};

} // namespace dravelund
