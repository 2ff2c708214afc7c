/*
 * Ends an idle state once its wait is over. SetUp restarts the wait at each entry, and the system
 * then compares it with the shared clock and marks the state as finished.
 */
#include "gameplay/actors/ai/states/idle_state.h"

#include "core/ecs/chunk_iterate.h"
#include "core/ecs/clock/time_tracker.h"
#include "engine/content/fields.h"
#include "engine/ecs/system_list.h"
#include "gameplay/actors/ai/ai_utils.h"

namespace dravelund {
namespace {

class UpdateAiIdleStateSystem : public System {
public:
    void Init() override { _clock = Injected<const TimeTracker>(); }

    void Run() override {
        const float now = _clock->TotalTime();
        for (auto [entity, idle] : ChunkIterate(_idlers, 5))
            if (idle.State->IdleWaitRateComponent.CanInvoke(now)) idle.State->MarkAsFinished();
    }

private:
    Ref<const TimeTracker> _clock;
    Filter<AiStateComponent<AiIdleState>> _idlers{World()};
};

} // namespace

void AiIdleStateData::Describe(Fields& fields) {
    fields("idleDuration", _idleDuration).AtLeast(0);
}

void AiIdleState::AddUpdateSystem(SystemList& systems) {
    systems.Add<UpdateAiIdleStateSystem>();
}

// Without this restart a second visit would still measure from the first one and could end at
// once.
void AiIdleState::SetUp(Entity entity) {
    IdleWaitRateComponent.Reset(AiUtils::Now(entity));
}

} // namespace dravelund
