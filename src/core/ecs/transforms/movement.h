#pragma once

#include "engine/base/math.h"
#include "engine/ecs/entity.h"

#include <vector>

// Scripted movement. Adding a component starts it, and it is removed when done; removing it by hand stops it there.
// Times are in seconds and angles in radians.
namespace dravelund {

struct MoveToComponent {
    Vec2 StartPosition;
    Vec2 TargetPosition;
    float Duration = 0;
    float T = 0;
};

// Turns the shorter way round.
struct RotateToComponent {
    float StartRotation = 0;
    float TargetRotation = 0;
    float Duration = 0;
    float T = 0;
};

// In the three chains, StepDurations[i] is the time from point i - 1 to point i; its last entry serves all later steps.
struct MoveSplineComponent {
    std::vector<Vec2> Positions;
    std::vector<float> StepDurations;
    int CurrentStepIndex = -1;
};

struct RotateSplineComponent {
    std::vector<float> Rotations;
    std::vector<float> StepDurations;
    int CurrentStepIndex = -1;
};

// Stepped by whatever draws the entity.
struct ScaleSplineComponent {
    std::vector<float> Scales;
    std::vector<float> StepDurations;
    int CurrentStepIndex = -1;
};

// One-frame: the entity hops to a random point at this distance.
struct ParabolicPopMovementEvent {
    float Distance = 0;
    float Duration = 0;
};

inline namespace SplineMovementExtensions {

// Each starts a chain in place of any earlier one, once the step that is under way has ended. A chain of two or more
// points needs a duration. A single `duration` is divided by the number of points, which is one more than the steps.
void AddMoveSplineComponent(Entity entity, std::vector<Vec2> positions, float duration);
void AddMoveSplineComponent(Entity entity, std::vector<Vec2> positions, std::vector<float> durations);
void AddMoveSplineLerp(Entity entity, Vec2 startPos, Vec2 targetPos, float duration);
void AddRotationSplineComponent(Entity entity, std::vector<float> rotations, std::vector<float> durations);
void AddScaleSplineComponent(Entity entity, std::vector<float> scales, std::vector<float> durations);

} // namespace SplineMovementExtensions

// How long the step that leaves point `stepIndex` takes. Throws when there are no durations.
float StepDuration(const std::vector<float>& stepDurations, int stepIndex);

// Where a point in the parent's frame lies in the world. A parent without a position or a rotation gets one.
Vec2 PlaceUnder(Entity parent, Vec2 localPosition);

// Puts a child in its place now rather than in the next update.
void MoveChild(Entity child, Entity parent);

} // namespace dravelund
