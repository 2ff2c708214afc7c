#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Counts the hero's kills and the bosses that fall, and for each ability how long it has been owned and what it has
// dealt.
class GameStatisticsModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
