#pragma once

#include "engine/ecs/system_list.h"

namespace dravelund {

// A module's one registration object. A world's start-up adds every module's systems and then every module's events,
// often through two objects of the class, so `InjectEvents` must not depend on what `InjectSystems` did.
class EcsModuleInjector {
public:
    virtual ~EcsModuleInjector() = default;

    // Adds the module's systems in the order they run.
    virtual void InjectSystems(SystemList&) const {}
    // Registers the module's events as one-frame components.
    virtual void InjectEvents(SystemList&) const {}
};

inline namespace KovexExtensions {

inline SystemList& AddModule(SystemList& systems, const EcsModuleInjector& injector) {
    injector.InjectSystems(systems);
    return systems;
}

inline SystemList& AddModuleEvents(SystemList& systems, const EcsModuleInjector& injector) {
    injector.InjectEvents(systems);
    return systems;
}

// AddIf<WavesSystem>(systems, hasWaves, worldData)
template <std::derived_from<System> T, class... Args>
SystemList& AddIf(SystemList& systems, bool condition, Args&&... args) {
    return condition ? systems.Add<T>(std::forward<Args>(args)...) : systems;
}

} // namespace KovexExtensions
} // namespace dravelund
