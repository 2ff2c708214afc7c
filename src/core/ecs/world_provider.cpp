#include "core/ecs/world_provider.h"

#include "engine/base/error.h"

namespace dravelund {
namespace {

EcsWorld& Require(EcsWorld* world, const char* name) {
    if (!world) throw Error("There is no {0} world", name);
    return *world;
}

} // namespace

EcsWorld& WorldProvider::GameWorld() {
    return Require(Find(&WorldProvider::_gameWorld), "game");
}

EcsWorld& WorldProvider::ScenarioWorld() {
    return Require(Find(&WorldProvider::_scenarioWorld), "scenario");
}

EcsWorld& WorldProvider::GuiWorld() {
    return Require(Find(&WorldProvider::_guiWorld), "GUI");
}

EcsWorld& WorldProvider::WorldEnumToEcsWorld(WorldEnum worldEnum) {
    switch (worldEnum) {
    case WorldEnum::GameWorld: return GameWorld();
    case WorldEnum::ScenarioWorld: return ScenarioWorld();
    }
    throw Error("{0} is out of range: {1}", "worldEnum", static_cast<int>(worldEnum));
}

bool WorldProvider::HasGameWorld() {
    return Find(&WorldProvider::_gameWorld);
}

bool WorldProvider::HasScenarioWorld() {
    return Find(&WorldProvider::_scenarioWorld);
}

bool WorldProvider::HasGuiWorld() {
    return Find(&WorldProvider::_guiWorld);
}

Entity WorldProvider::Hero() {
    return Exists() ? GetInstance()._hero : Entity();
}

Entity WorldProvider::Scenario() {
    return Exists() ? GetInstance()._scenario : Entity();
}

// Asking must not make a provider: the scene may be on its way out.
EcsWorld* WorldProvider::Find(Ref<EcsWorld> WorldProvider::* world) {
    return Exists() ? (GetInstance().*world).Get() : nullptr;
}

} // namespace dravelund
