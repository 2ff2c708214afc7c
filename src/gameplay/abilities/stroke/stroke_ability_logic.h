#pragma once

#include "core/ecs/clock/rate_component.h"
#include "gameplay/abilities/base_ability_logic.h"

namespace dravelund {

// Hits its own owner for a share of the maximum health.
class StrokeAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    float _maxHealthDamage = 0;
};

// On an actor who suffers strokes, so many seconds apart.
struct StrokeComponent {
    StrokeComponent() = default;
    // The first one is a whole interval from now.
    StrokeComponent(float minInvokeTime, float maxInvokeTime, AssetRef<dravelund::StrokeAbilityLogic> logic);

    void ScheduleNext();

    float MinInvokeTime = 0;
    float MaxInvokeTime = 0;
    AssetRef<dravelund::StrokeAbilityLogic> StrokeAbilityLogic;
    RateComponent Rate;
};

} // namespace dravelund
