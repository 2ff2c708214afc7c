#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Starts each pending stage event once the scenario's clock has passed its second and it wins its roll, updates the
// running ones and stops them when they ask or their time is up. It follows the clock, the waves and the portal.
class StageEventsModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
