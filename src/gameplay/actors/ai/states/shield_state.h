#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/content/authored.h"
#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

class AiShieldStateData {
public:
    AiShieldStateData() = default;
    AiShieldStateData(float stateDuration, std::vector<float> healthRatioTriggers, bool regenerationEnabled = false,
                      float regenerationRate = 0, float regenerationAmount = 0)
        : _stateDuration(stateDuration),
          _healthRatioTriggers(std::move(healthRatioTriggers)),
          _regenerationEnabled(regenerationEnabled),
          _regenerationRate(regenerationRate),
          _regenerationAmount(regenerationAmount) {}

    void Describe(Fields& fields);

private:
    friend class AiShieldState;

    float _stateDuration = 0;
    std::vector<float> _healthRatioTriggers; // In any order. Each gives one shield.
    bool _regenerationEnabled = false;
    float _regenerationRate = 0; // Seconds between heals.
    float _regenerationAmount = 0;

    // What one shield heals in all, for the brain's editor: the game reads its heals one by one.
    float _totalRegeneration() const {
        return _regenerationRate > 0 ? _stateDuration / _regenerationRate * _regenerationAmount : 0;
    }
};

// Stands invincible for a while, and may heal meanwhile.
class AiShieldState : public AiState<AiShieldState> {
public:
    static void AddUpdateSystem(SystemList& systems);

    explicit AiShieldState(AiShieldStateData data);

    // Whether that share of its health is below the highest threshold that it has not used.
    bool IsDueAt(float healthRatio) const;
    void Update(Entity entity);

    const AiShieldStateData Data;
    RateComponent StateDurationRateComponent{Data._stateDuration};
    RateComponent RegenerationRateComponent{Data._regenerationRate};
    // Ascending, so that the last is the highest threshold not used yet.
    std::vector<float> HealthRatioTriggers = Data._healthRatioTriggers;

private:
    void SetUp(Entity entity) override;
};

} // namespace dravelund
