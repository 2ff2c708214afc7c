/*
 * Makes an entity invincible for the length of the state and can send heals meanwhile. SetUp
 * starts both rates, uses up one health threshold and asks for the invincibility; Update, called
 * by the system, then sends the heals and ends the state. IsDueAt reads the same list of
 * thresholds that SetUp shortens.
 */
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
    fields("stateDuration", _stateDuration).AtLeast(0);
    fields("healthRatioTriggers", _healthRatioTriggers);
    fields("regenerationEnabled", _regenerationEnabled);
    fields("regenerationRate", _regenerationRate).AtLeast(0);
    fields("regenerationAmount", _regenerationAmount).AtLeast(0);
}

void AiShieldState::AddUpdateSystem(SystemList& systems) {
    systems.Add<UpdateAiShieldSystem>();
}

AiShieldState::AiShieldState(AiShieldStateData data) : Data(std::move(data)) {
    std::ranges::sort(HealthRatioTriggers);
}

// With triggers 0.3 and 0.7, a ratio of 0.65 is due but exactly 0.7 is not. Once SetUp has dropped
// 0.7, only a ratio below 0.3 is due.
bool AiShieldState::IsDueAt(float healthRatio) const {
    return !HealthRatioTriggers.empty() && healthRatio < HealthRatioTriggers.back();
}

void AiShieldState::Update(Entity entity) {
    const float now = AiUtils::Now(entity);
    if (Data._regenerationEnabled && RegenerationRateComponent.CanInvoke(now)) {
        RegenerationRateComponent.Reset(now);
        Globals<HealEvent>::RefPublishDelayed(entity).Value += Data._regenerationAmount;
    }
    // Tested after the heal, so a heal that falls due in the same pass as the end is still sent.
    if (StateDurationRateComponent.CanInvoke(now)) MarkAsFinished();
}

void AiShieldState::SetUp(Entity entity) {
    StateDurationRateComponent.Reset(AiUtils::Now(entity));
    RegenerationRateComponent.Reset(AiUtils::Now(entity));
    if (!HealthRatioTriggers.empty()) HealthRatioTriggers.pop_back();
    Globals<ApplyInvincibilityEffectEvent>::PublishDelayed(entity, {Data._stateDuration});
}

} // namespace dravelund
