/*
 * Samples a throw with one bounce as two parabolas joined at the hit point, each with its own
 * height and its own t from 0.
 */
#include "core/utils/spline_movement.h"

namespace dravelund::SplineMovement {

Vec2 ParabolicFunction(Vec2 start, Vec2 end, float height, float t) {
    // Only x runs on past the ends. With height 2, t = 0.5 adds 4 - 2 = 2 to y.
    return {LerpUnclamped(start.x, end.x, t), Lerp(start.y, end.y, t) + ParabolicY(t, height)};
}

std::vector<Vec2> CalculateSplinePositions(Vec2 startPosition, Vec2 targetPosition, float firstHeight,
                                           float secondHeight, int resolution, float firstHitDelta) {
    const Vec2 hit = LerpUnclamped(startPosition, targetPosition, firstHitDelta);
    const auto steps = static_cast<float>(resolution);
    // With 10 steps and a hit at 0.6 this is 6: steps 0 to 5 are on the first arc, and step 8 is
    // at 2 / 10 / 0.4 = 0.5 of the second. A hit at 0 or 1 leaves one arc unused, so its division
    // by zero is not reached.
    const float hitStep = steps * firstHitDelta;

    std::vector<Vec2> points;
    for (int i = 0; i < resolution; ++i) {
        const auto step = static_cast<float>(i);
        points.push_back(step < hitStep ? ParabolicFunction(startPosition, hit, firstHeight, step / hitStep)
                                        : ParabolicFunction(hit, targetPosition, secondHeight,
                                                            (step - hitStep) / steps / (1 - firstHitDelta)));
    }
    points.push_back(targetPosition);
    return points;
}

} // namespace dravelund::SplineMovement
