#pragma once

#include "engine/base/math.h"
#include "engine/base/namespaces.h"
#include "engine/ecs/entity.h"

// A weapon that aims passes its aim through one of these, so that its owner's AbilityDirectionModifierComponent can
// reverse it or throw it off.
namespace dravelund {
inline namespace AbilityDirectionModifierExtensions {

// Degrees, to either side.
inline constexpr float MaxDeviation = 90;
// The range a thrown-off aim turns by.
inline constexpr float MinModifyAngleDeg = -MaxDeviation;
inline constexpr float MaxModifyAngleDeg = MaxDeviation;
inline constexpr float MinModifyAngleRad = -1.5707964f;
inline constexpr float MaxModifyAngleRad = 1.5707964f;

// Radians, drawn evenly between the two above.
float GetRandomAngle();

Vec2 GetModifiedDirection(Entity owner, Vec2 direction);
// Turns about the start, and keeps the distance.
Vec2 GetModifiedTargetPosition(Entity owner, Vec2 startPosition, Vec2 targetPosition);

} // namespace AbilityDirectionModifierExtensions
} // namespace dravelund
