#pragma once

#include "gameplay/combat/stats/stat_modifier.h"

#include <limits>
#include <vector>

// Ramps: the later within a node's window an enemy is born, the stronger it is.
namespace dravelund {

struct BaseStatModifierNode {
    void Describe(Fields& fields);

    // Minutes on the scenario's clock.
    float StartTime = 0;
    float EndTime = std::numeric_limits<float>::infinity();
    dravelund::StackingMethod StackingMethod = dravelund::StackingMethod::Additive;
    float IncreaseSpeed = 1; // For each minute since the start.
    // Authored with the ramp, and read by nothing: the ramp grows with time alone.
    float StartValue = 1;
    float EndValue = std::numeric_limits<float>::infinity();

protected:
    float IncreaseAt(float minutes) const { return (minutes - StartTime) * IncreaseSpeed; }
};

// These two rise in hundredths, which makes them percents when they are multiplicative.
struct MaxHealthModifierNode : BaseStatModifierNode {
    MaxHealthModifier GetModifier(float minutes) const { return {IncreaseAt(minutes) / 100, StackingMethod}; }
};

struct ForceModifierNode : BaseStatModifierNode {
    GenericStatModifier<ForceComponent> GetModifier(float minutes) const {
        return {IncreaseAt(minutes) / 100, StackingMethod};
    }
};

// Rises in units a second, and is always additive.
struct SpeedModifierNode : BaseStatModifierNode {
    GenericStatModifier<SpeedComponent> GetModifier(float minutes) const {
        return {IncreaseAt(minutes), dravelund::StackingMethod::Additive};
    }
};

// The ramps of a wave plan or of the endless mode.
struct StatModifierNodes {
    void Describe(Fields& fields);

    std::vector<MaxHealthModifierNode> MaxHealthModifierNodes; // Not for bosses.
    std::vector<ForceModifierNode> ForceModifierNodes;
    std::vector<SpeedModifierNode> SpeedModifierNodes;
};

} // namespace dravelund
