#pragma once

#include "engine/base/math.h"

#include <vector>

// The paths of things that are thrown and bounce once.
namespace dravelund::SplineMovement {

// 0 at x = 0 and at x = 1, and `height` half-way.
constexpr float ParabolicY(float x, float height) {
    return 4 * height * x - 4 * height * x * x;
}

// The point at `t` of an arc that rises `height` above the straight way.
Vec2 ParabolicFunction(Vec2 start, Vec2 end, float height, float t);

// `resolution` + 1 points along two arcs, which meet at the fraction `firstHitDelta` of the way.
std::vector<Vec2> CalculateSplinePositions(Vec2 startPosition, Vec2 targetPosition, float firstHeight,
                                           float secondHeight, int resolution, float firstHitDelta);

} // namespace dravelund::SplineMovement
