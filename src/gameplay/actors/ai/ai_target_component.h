#pragma once

#include "engine/base/math.h"
#include "engine/base/namespaces.h"
#include "engine/ecs/entity.h"

namespace dravelund {

// Whom an actor follows or attacks, and what it last knew of them.
struct AiTargetComponent {
    Entity Target;
    Vec2 TargetPosition;
    Vec2 TargetVelocity;
    float TargetColliderRadiusSqr = 0; // Set by whoever assigns the target.
    float SqrDistanceToTarget = 1000;
};

} // namespace dravelund
