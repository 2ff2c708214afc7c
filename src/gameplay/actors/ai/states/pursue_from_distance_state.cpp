/*
 * Glides an entity to a point beside its target by setting the position directly, without the
 * walking code. SetUp draws the point as an offset, resets the speed and the time limit and starts
 * the optional animation; Update moves, adjusts the speed and tests for arrival; TearDown stops
 * the animation.
 */
#include "gameplay/actors/ai/states/pursue_from_distance_state.h"

#include "core/ecs/chunk_iterate.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/ecs/system_list.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/ai/ai_utils.h"
#include "kit/animation/sheet_animation.h"

namespace dravelund {
namespace {

// Keeps a negative acceleration from halting or reversing the glide: 0.15 - 2 * 0.1 gives -0.05,
// which is raised to 0.1.
constexpr float LeastSpeed = 0.1f;

class UpdatePursueFromDistanceStateSystem : public System {
public:
    void Init() override { _clock = Injected<const TimeTracker>(); }

    void Run() override {
        const float now = _clock->TotalTime();
        for (auto [entity, pursue, target, position, movement] : ChunkIterate(_pursuers, 3))
            pursue.State->Update(target, position, now);
    }

private:
    Ref<const TimeTracker> _clock;
    Filter<AiStateComponent<AiPursueFromDistanceState>, AiTargetComponent, PositionComponent, MovementLogicComponent>
        _pursuers{World()};
};

} // namespace

void AiPursueFromDistanceStateData::Describe(Fields& fields) {
    fields("radiusTargetCircle", _radiusTargetCircle).AtLeast(0);
    fields("distanceToTargetPoint", _distanceToTargetPoint).AtLeast(0);
    fields("moveSpeed", _moveSpeed).Positive();
    fields("maxSpeed", _maxSpeed).AtLeast(LeastSpeed); // The top of the clamp that the speed is held in.
    fields("acceleration", _acceleration);
    fields("maxPursueTime", _maxPursueTime).AtLeast(0);
    fields("optionalAnimation", _optionalAnimation);
}

void AiPursueFromDistanceState::AddUpdateSystem(SystemList& systems) {
    systems.Add<UpdatePursueFromDistanceStateSystem>();
}

void AiPursueFromDistanceState::Update(const AiTargetComponent& target, PositionComponent& position, float now) {
    // Tested ahead of the target's death, so that a state whose target has died still ends when
    // its time is up.
    if (StopPursueRate.CanInvoke(now)) return MarkAsFinished();
    if (target.Target.IsDead()) return;

    // The goal is worked out afresh from the target's present position, so the point travels with
    // the target.
    const Vec2 goal = target.TargetPosition + OffsetFromTarget;
    position.SetPosition(MoveTowards(position.Position(), goal, MoveSpeed * Time::Delta()));
    MoveSpeed = Clamp(MoveSpeed + Data.Acceleration() * Time::Delta(), LeastSpeed, Data.MaxSpeed());
    // The test is strict, so with an arrival distance of 0 only the time limit ends the glide.
    if (SqrLength(goal - position.Position()) < RangeToTargetPointSqr) MarkAsFinished();
}

void AiPursueFromDistanceState::SetUp(Entity entity) {
    MoveSpeed = Data.MoveSpeed();
    // A point of the disc gives the way; at its very centre there is none, and the glide aims at the target itself.
    OffsetFromTarget = Normalized(Random::InsideUnitCircle()) * RadiusTargetCircle;
    StopPursueRate.Reset(AiUtils::Now(entity));
    AiUtils::ApplyAnimation(entity, Data.OptionalAnimation());
}

void AiPursueFromDistanceState::TearDown(Entity entity) {
    if (Data.OptionalAnimation()) AiUtils::StopAnimation(entity);
}

} // namespace dravelund
