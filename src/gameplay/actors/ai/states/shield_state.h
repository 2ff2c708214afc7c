#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/content/authored.h"
#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

struct AiShieldStateData {
    void Describe(Fields& fields);

    float StateDuration = 0;
    std::vector<float> HealthRatioTriggers; // In any order. Each gives one shield.
    bool RegenerationEnabled = false;
    float RegenerationRate = 0; // Seconds between heals.
    float RegenerationAmount = 0;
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

private:
    void SetUp(Entity entity) override;

    std::vector<float> _healthRatioTriggers = Data.HealthRatioTriggers; // Ascending.
    RateComponent _stateDuration{Data.StateDuration};
    RateComponent _regeneration{Data.RegenerationRate};
};

} // namespace dravelund
