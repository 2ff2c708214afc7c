#pragma once

#include "core/ecs/physics/entity_set.h"
#include "core/ecs/team.h"
#include "engine/base/math.h"

namespace dravelund {

struct ProjectileComponent {
    Entity ProjectileOwner;
    TeamEnum ProjectileTeam = TeamEnum::Neutral;
    EntitySet AlreadyHitEntities;
};

// The ability that is credited with the projectile's damage.
struct ProjectileAbilitySourceComponent {
    Entity AbilitySource;
};

// The rotation that points a shot, which is drawn pointing up, along this direction. 0 for a zero one.
inline float AngleOfFlight(Vec2 direction) {
    if (direction.x == 0) return direction.y < 0 ? Pi : 0;
    return std::atan2(-direction.x, direction.y);
}

} // namespace dravelund
