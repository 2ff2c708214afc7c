/*
 * Keeps entities in the wander state walking to random points about a living target entity. Each
 * run looks for wanderers that have no walk, or one that ends too far from the target, and gives
 * them a new point through GoToCommand and LookAtCommand, which the steering systems carry out.
 */
#include "gameplay/actors/ai/states/wander_around_state.h"

#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "engine/ecs/system_list.h"
#include "gameplay/actors/ai/ai_components.h"

namespace dravelund {
namespace {

class UpdateAiWanderAroundStateSystem : public System {
public:
    void Run() override {
        for (auto [entity, wander, position] : _wanderers) {
            const AiWanderAroundState& state = *wander.State;
            if (state.TargetEntity.IsDead()) continue;
            const Vec2 anchor = state.TargetEntity.Get<PositionComponent>().Position();
            const auto* walk = entity.TryGet<GoToCommand>();
            // The distance is from the target to the end of the walk, not to the wanderer.
            // GoToCommandSystem deletes the command on arrival, and that is what brings a new
            // point here.
            if (walk && SqrLength(walk->TargetPosition - anchor) <= state.MaxWanderDistanceSqr) continue;

            const Vec2 point = RandomOffset(anchor, Spread);
            entity.Get<GoToCommand>().TargetPosition = point;
            entity.Get<LookAtCommand>().LookAtPosition = point;
        }
    }

private:
    static constexpr float Spread = 3;

    Filter<AiStateComponent<AiWanderAroundState>, PositionComponent> _wanderers{World()};
};

} // namespace

void AiWanderAroundState::AddUpdateSystem(SystemList& systems) {
    systems.Add<UpdateAiWanderAroundStateSystem>();
}

} // namespace dravelund
