#pragma once

namespace dravelund {

// Its holder also has a RateComponent and a CooldownComponent, which pace the refill.
struct ChargesComponent {
    int CurrentCharges = 0;
    int MaxCharges = 0;
};

// One charge is refilling.
struct RestoringChargeTag {};

struct ChangeChargeCountEvent {
    int Amount = 0;
};

struct StartChargeGainEvent {
    float Duration = 0;
};

} // namespace dravelund
