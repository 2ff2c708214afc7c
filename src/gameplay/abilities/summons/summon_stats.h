#pragma once

#include "engine/ecs/entity.h"

namespace dravelund {

// A summon takes over its owner's team and five stats as they are when it is made, and follows no later change.
void GiveSummonStats(Entity owner, Entity summon, float forceMultiplier = 1);

} // namespace dravelund
