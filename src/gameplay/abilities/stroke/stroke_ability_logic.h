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
    // Draws the next interval, from now on the run's clock.
    void ScheduleNext(float now);

    float MinInvokeTime = 0;
    float MaxInvokeTime = 0;
    AssetRef<dravelund::StrokeAbilityLogic> StrokeAbilityLogic;
    RateComponent Rate;
};

// Gives a live actor strokes, the first a whole interval from now.
void AddStrokes(Entity actor, float minInvokeTime, float maxInvokeTime, AssetRef<StrokeAbilityLogic> logic);

} // namespace dravelund
