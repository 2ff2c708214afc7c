/*
 * Hands out each world as a reference, so that a caller who comes too early or too late gets an
 * error that names the world.
 */
#include "core/ecs/run_worlds.h"

#include "engine/base/error.h"

namespace dravelund {
namespace {

EcsWorld& Require(const Ref<EcsWorld>& world, const char* name) {
    if (!world) throw Error("There is no {0} world", name);
    return *world;
}

} // namespace

EcsWorld& RunWorlds::GameWorld() const {
    return Require(_gameWorld, "game");
}

EcsWorld& RunWorlds::ScenarioWorld() const {
    return Require(_scenarioWorld, "scenario");
}

EcsWorld& RunWorlds::GuiWorld() const {
    return Require(_guiWorld, "GUI");
}

} // namespace dravelund
