#include "gameplay/actors/ai/states/shield_state.h"

#include "core/ecs/chunk_iterate.h"
#include "core/events/globals.h"
#include "engine/content/fields.h"
#include "engine/ecs/system_list.h"
#include "gameplay/actors/ai/ai_utils.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/health/health_components.h"

namespace dravelund {
namespace {

class UpdateAiShieldSystem : public System {
public:
    void Run() override {
        for (auto [entity, shield] : ChunkIterate(_shielded, 5))
            shield.State->Update(entity);
    }

private:
    Filter<AiStateComponent<AiShieldState>> _shielded{World()};
};

} // namespace

void AiShieldStateData::Describe(Fields& fields) {
    fields("stateDuration", StateDuration).AtLeast(0);
    fields("healthRatioTriggers", HealthRatioTriggers);
    fields("regenerationEnabled", RegenerationEnabled);
    fields("regenerationRate", RegenerationRate).AtLeast(0);
    fields("regenerationAmount", RegenerationAmount).AtLeast(0);
}

void AiShieldState::AddUpdateSystem(SystemList& systems) {
    systems.Add<UpdateAiShieldSystem>();
}

AiShieldState::AiShieldState(AiShieldStateData data) : Data(std::move(data)) {
    std::ranges::sort(_healthRatioTriggers);
}

bool AiShieldState::IsDueAt(float healthRatio) const {
    return !_healthRatioTriggers.empty() && healthRatio < _healthRatioTriggers.back();
}

void AiShieldState::Update(Entity entity) {
    const float now = AiUtils::Now(entity);
    if (Data.RegenerationEnabled && _regeneration.CanInvoke(now)) {
        _regeneration.Reset(now);
        Globals<HealEvent>::RefPublishDelayed(entity).Value += Data.RegenerationAmount;
    }
    if (_stateDuration.CanInvoke(now)) MarkAsFinished();
}

void AiShieldState::SetUp(Entity entity) {
    _stateDuration.Reset(AiUtils::Now(entity));
    _regeneration.Reset(AiUtils::Now(entity));
    if (!_healthRatioTriggers.empty()) _healthRatioTriggers.pop_back();
    Globals<ApplyInvincibilityEffectEvent>::PublishDelayed(entity, {Data.StateDuration});
}

} // namespace dravelund
