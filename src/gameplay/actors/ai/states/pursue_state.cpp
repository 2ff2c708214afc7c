/*
 * Steers chasing entities towards their targets. An entity that the system visits is either marked
 * as finished, because it is close enough, or unmarked and sent through AiUtils towards the goal
 * that NextGoal picks; one with no speed or a dead target is passed over with its mark unchanged.
 * The scatter offsets and their running index are shared by all pursuers.
 */
#include "gameplay/actors/ai/states/pursue_state.h"

#include "core/ecs/chunk_iterate.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "engine/ecs/system_list.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/ai/ai_utils.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {
namespace {

class UpdatePursueStateSystem : public AiWalkingSystem {
public:
    void Init() override {
        AiWalkingSystem::Init();
        for (Vec2& offset : _randomOffsets)
            offset = RandomOffset({}, Spread);
    }

    void Run() override {
        for (auto [entity, pursue, target, stat, position, movement] : ChunkIterate(_pursuers, 3)) {
            const float speed = stat.GetClampedValue();
            if (speed == 0 || target.Target.IsDead()) continue;
            if (target.SqrDistanceToTarget < STOP_THRESHOLD) {
                pursue.State->MarkAsFinished();
                continue;
            }
            // The state may still be current after it has finished, so the mark is taken back once
            // the target has moved off.
            pursue.State->MarkAsUnFinished();
            const Vec2 direction = UnitOrZero(NextGoal(target) - position.Position());
            AiUtils::AiGoInDirection(Maps(), entity, position.Position(), direction, movement, speed);
        }
    }

private:
    // Both are squared distances.
    static constexpr float STOP_THRESHOLD = 0.8f;
    static constexpr float WanderDistanceSqr = 9;
    static constexpr float Spread = 2;

    // From afar they aim a second ahead of the target, and scattered, so that the crowd closes in as a front.
    Vec2 NextGoal(const AiTargetComponent& target) {
        // At a distance of 4 the square is 16, so for a target moving at (2, 0) the goal lies 2
        // units ahead, plus the scatter; at a distance of 2 it is 4, and the goal is the target
        // itself.
        if (target.SqrDistanceToTarget < WanderDistanceSqr) return target.TargetPosition;
        return target.TargetPosition + target.TargetVelocity +
               _randomOffsets[_lastRandomOffsetIdx++ % _randomOffsets.size()];
    }

    std::array<Vec2, 50> _randomOffsets;
    std::size_t _lastRandomOffsetIdx = 0;
    Filter<AiStateComponent<AiPursueState>, AiTargetComponent, SpeedComponent, PositionComponent,
           MovementLogicComponent, Without<FleeFromTargetTag>>
        _pursuers{World()};
};

} // namespace

void AiPursueState::AddUpdateSystem(SystemList& systems) {
    systems.Add<UpdatePursueStateSystem>();
}

} // namespace dravelund
