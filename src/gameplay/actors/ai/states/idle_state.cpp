#include "gameplay/actors/ai/states/idle_state.h"

#include "core/ecs/chunk_iterate.h"
#include "engine/content/fields.h"
#include "engine/ecs/system_list.h"
#include "gameplay/actors/ai/ai_utils.h"

namespace dravelund {
namespace {

class UpdateAiIdleStateSystem : public System {
public:
    void Run() override {
        const float now = AiUtils::Now();
        for (auto [entity, idle] : ChunkIterate(_idlers, 5))
            if (idle.State->IdleWaitRateComponent.CanInvoke(now)) idle.State->MarkAsFinished();
    }

private:
    Filter<AiStateComponent<AiIdleState>> _idlers{World()};
};

} // namespace

void AiIdleStateData::Describe(Fields& fields) {
    fields("idleDuration", IdleDuration).AtLeast(0);
}

void AiIdleState::AddUpdateSystem(SystemList& systems) {
    systems.Add<UpdateAiIdleStateSystem>();
}

void AiIdleState::SetUp(Entity) {
    IdleWaitRateComponent.Reset(AiUtils::Now());
}

} // namespace dravelund
