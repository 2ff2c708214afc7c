#pragma once

#include "engine/base/math.h"
#include "engine/ecs/entity.h"

namespace dravelund {

// Whom the entity follows or attacks, as it was last seen. The record stands still while the target is dead or null.
struct AiTargetComponent {
    Entity Target;
    Vec2 TargetPosition;
    Vec2 TargetVelocity;
    float TargetColliderRadiusSqr = 0; // Kept by whoever sets the target.
    float SqrDistanceToTarget = 1000;  // Out of every range, until it has been measured.
};

// The entity picks the nearest member of another team as its target, once a second.
struct SelectClosestTargetCommand {};

// Pushes the entity towards a point, and is removed when it arrives.
struct GoToCommand {
    Vec2 TargetPosition;
    float SpeedDivider = 1;
};

// Turns the entity towards a point, which is its target if it has one.
struct LookAtCommand {
    Vec2 LookAtPosition;
};

struct FleeFromTargetTag {};

} // namespace dravelund
