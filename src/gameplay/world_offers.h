#pragma once

#include "core/ecs/run_worlds.h"
#include "engine/base/error.h"
#include "engine/base/names.h"
#include "engine/ecs/system_list.h"
#include "engine/ecs/world.h"

namespace dravelund {

// What the list running a world offers its systems, for what that world's entities make or do outside a system (a
// projectile's logic, a state's entry, a drop spawned by the scene). Null when no list runs the world or none offers T.
template <class T>
T* TryOfferedTo(const EcsWorld& world) {
    const SystemList* systems = SystemList::Of(world);
    return systems ? systems->TryInjected<T>() : nullptr;
}

// Throws when no list runs the world, or it offers no T.
template <class T>
T& OfferedTo(const EcsWorld& world) {
    if (T* offered = TryOfferedTo<T>(world)) return *offered;
    throw Error("No system list runs the world with {0}", TypeName<T>());
}

// The run's hero as the world's list knows it; null when no list runs the world with the run's worlds.
inline Entity HeroOf(const EcsWorld& world) {
    const auto* worlds = TryOfferedTo<const RunWorlds>(world);
    return worlds ? worlds->Hero() : Entity{};
}

} // namespace dravelund
