/*
 * Starts scripted chains and places children under their parents. The chain functions only set a
 * component; the movement comes later, from the systems that read it. StepDuration serves both
 * them and those systems, so a chain without durations is refused by the same rule that would stop
 * it later.
 */
#include "core/ecs/transforms/movement.h"

#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "engine/base/error.h"

namespace dravelund {
namespace {

// Better here, where the caller is known, than in the update that would trip over it.
void CheckChain(std::size_t pointCount, const std::vector<float>& durations) {
    // Called only for its throw. A chain of one point or none takes no step, so it may come
    // without durations.
    if (pointCount > 1) StepDuration(durations, 0);
}

} // namespace

inline namespace SplineMovementExtensions {

void AddMoveSplineComponent(Entity entity, std::vector<Vec2> positions, float duration) {
    // Four points over 2 seconds give 0.5 a step.
    const float step = duration / static_cast<float>(positions.size());
    entity.Set(MoveSplineComponent{std::move(positions), {step}});
}

void AddMoveSplineComponent(Entity entity, std::vector<Vec2> positions, std::vector<float> durations) {
    CheckChain(positions.size(), durations);
    entity.Set(MoveSplineComponent{std::move(positions), std::move(durations)});
}

void AddMoveSplineLerp(Entity entity, Vec2 startPos, Vec2 targetPos, float duration) {
    // The leading 0 belongs to the first point and is not read: the step that leaves point 0 takes
    // entry 1.
    entity.Set(MoveSplineComponent{{startPos, targetPos}, {0, duration}});
}

void AddRotationSplineComponent(Entity entity, std::vector<float> rotations, std::vector<float> durations) {
    CheckChain(rotations.size(), durations);
    entity.Set(RotateSplineComponent{std::move(rotations), std::move(durations)});
}

void AddScaleSplineComponent(Entity entity, std::vector<float> scales, std::vector<float> durations) {
    CheckChain(scales.size(), durations);
    entity.Set(ScaleSplineComponent{std::move(scales), std::move(durations)});
}

} // namespace SplineMovementExtensions

float StepDuration(const std::vector<float>& stepDurations, int stepIndex) {
    if (stepDurations.empty()) throw Error("A spline needs at least one step duration");
    // The time to reach a point is stored under that point, hence the + 1. With {0, 2, 3}, leaving
    // point 0 takes 2, and leaving point 1 or any later one takes 3.
    return stepDurations[std::min<std::size_t>(stepIndex + 1, stepDurations.size() - 1)];
}

Vec2 PlaceUnder(Entity parent, Vec2 localPosition) {
    const Vec2 origin = parent.Get<PositionComponent>().Position();
    const float angle = parent.Get<RotationComponent>().RadAngle();
    const bool isTurned = angle != 0 && localPosition != Vec2(); // few are, and sines are dear
    return origin + (isTurned ? RotateVector(localPosition, angle) : localPosition);
}

void MoveChild(Entity child, Entity parent) {
    // SetPosition also marks the child dirty, so its scene object follows.
    child.Get<PositionComponent>().SetPosition(PlaceUnder(parent, child.Get<ChildComponent>().LocalPosition));
}

} // namespace dravelund
