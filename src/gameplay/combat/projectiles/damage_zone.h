#pragma once

#include "engine/base/math.h"
#include "engine/ecs/entity.h"

namespace dravelund {

inline namespace EntityFactoryExtensions {

// An unseen circle that hits each entity of another team once, physically. It lasts until the caller ends it.
Entity CreateDamageZone(Entity owner, Vec2 position, float damage, float radius);

} // namespace EntityFactoryExtensions

} // namespace dravelund
