#pragma once

#include "engine/ecs/system_list.h"

namespace dravelund {

// Choosing targets and keeping their records fresh. They run before the states.
void AddTargetingSystems(SystemList& systems);

// Fleeing, going, shoving and turning. They run after the states, whose commands they carry out.
void AddSteeringSystems(SystemList& systems);

} // namespace dravelund
