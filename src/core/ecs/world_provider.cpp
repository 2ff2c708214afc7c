/*
 * Answers the static look-ups through one accessor, which falls back to a shared empty set of
 * worlds while no provider exists.
 */
#include "core/ecs/world_provider.h"

#include "engine/base/error.h"

namespace dravelund {

EcsWorld& WorldProvider::WorldEnumToEcsWorld(WorldEnum worldEnum) {
    switch (worldEnum) {
    case WorldEnum::GameWorld: return GameWorld();
    case WorldEnum::ScenarioWorld: return ScenarioWorld();
    }
    // Reached only by a value cast from outside the enum.
    throw Error("{0} is out of range: {1}", "worldEnum", static_cast<int>(worldEnum));
}

const RunWorlds& WorldProvider::Current() {
    static const RunWorlds none;
    return Exists() ? GetInstance()._worlds : none;
}

} // namespace dravelund
