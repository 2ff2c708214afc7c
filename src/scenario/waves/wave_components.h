#pragma once

#include "scenario/stat_modifier_nodes.h"

#include <memory>

// Both are on the scenario entity, and hold copies of their ramps.
namespace dravelund {

struct Wave;

// The stage's wave plan as it is being played.
struct WavesDataComponent : StatModifierNodes {
    float Duration = 0; // Seconds.
    std::vector<std::shared_ptr<const Wave>> Waves;
    bool IsPaused = false; // Enemies of other origins still come.
};

// Only in the endless mode.
// TODO: its cycle of wave plans.
struct InfinityGameScenarioComponent : StatModifierNodes {
    std::vector<MaxHealthModifierNode> BossMaxHealthModifierNodes;
};

} // namespace dravelund
