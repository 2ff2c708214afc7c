#pragma once

#include "engine/base/ref.h"
#include "gameplay/combat/stats/stat_modifier.h"

namespace dravelund {

class RageChargesView;

// On an actor from the first time its rage fires, for the rest of the run.
struct UnderRageAbilityComponent {
    int MaxCharges = 0;
    int CurrentCharges = 0;
    float ChargeLifetime = 0; // Every gain and every loss starts it again.
    float ChargeLeftLifetime = 0;
    // Shares of each stat's default.
    float ForceIncreasePerCharge = 0;
    float SpeedIncreasePerCharge = 0;
    float CooldownDecreasePerCharge = 0; // Negative, to shorten it.
    bool IsDirty = false;                // The modifiers are out of date.
    Ref<RageChargesView> ChargesView;
    GenericStatModifier<ForceComponent> ActiveForceModifier;
    GenericStatModifier<SpeedComponent> ActiveSpeedModifier;
    GenericStatModifier<CooldownComponent> ActiveCooldownModifier;
};

// One-frame. The last one written in a frame holds.
struct ChangeRageAbilityChargeEvent {
    int Change = 0;
};

} // namespace dravelund
