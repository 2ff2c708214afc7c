#pragma once

#include "scenario/stat_modifier_nodes.h"
#include "scenario/waves/infinity_game_mode.h"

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

// Only in the endless mode. The nodes are the asset's own; the ramps are copies, which expire as the run goes on.
struct InfinityGameScenarioComponent : StatModifierNodes {
    InfinityGameScenarioComponent() = default;
    explicit InfinityGameScenarioComponent(const InfinityGameModeData& data)
        : StatModifierNodes(data), Nodes(data.Nodes), BossMaxHealthModifierNodes(data.BossMaxHealthModifierNodes) {}

    std::vector<AssetRef<InfiniteGameModeBaseNode>> Nodes;
    std::vector<MaxHealthModifierNode> BossMaxHealthModifierNodes;
};

} // namespace dravelund
