#pragma once

#include "engine/ecs/system_list.h"

namespace dravelund {

// The charge shield, then the heat shield, then the ice heart: a shield takes the frame's hits before the damage
// module applies them, so an absorbed frame freezes nobody.
void AddShieldSystems(SystemList& systems);
void AddIceHeartSystem(SystemList& systems);
void AddShieldEvents(SystemList& systems);

} // namespace dravelund
