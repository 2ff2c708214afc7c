#pragma once

// A shield is a child of the entity that it protects.
namespace dravelund {

// Each charge absorbs all the hits of one frame.
struct ShieldChargesComponent {
    int ChargesLeft = 0;
};

// On the shield: the sum of this frame's changes.
struct ModifyShieldChargesEvent {
    int Count = 0;
};

// On the enemy itself, from the heat: the hits that it still shrugs off.
struct HeatShieldComponent {
    int LeftCharges = 0;
};

} // namespace dravelund
