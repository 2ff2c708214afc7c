#pragma once

#include "core/utils/mass_item.h"
#include "engine/content/asset.h"
#include "scenario/stat_modifier_nodes.h"

#include <vector>

namespace dravelund {

class WavesData;

// A step of the endless mode's cycle of plans.
class InfiniteGameModeBaseNode : public Asset {};

// Appends one plan drawn by mass.
class RandomWavesDataInfiniteGameModeNode : public InfiniteGameModeBaseNode {
public:
    RandomWavesDataInfiniteGameModeNode() = default;
    explicit RandomWavesDataInfiniteGameModeNode(std::vector<MassItem<AssetRef<WavesData>>> collection)
        : MassWavesDataCollection(std::move(collection)) {}

    void Describe(Fields& fields) override;

    std::vector<MassItem<AssetRef<WavesData>>> MassWavesDataCollection;
};

// The endless mode: a cycle of plans, and ramps that never stop rising.
class InfinityGameModeData : public Asset, public StatModifierNodes {
public:
    void Describe(Fields& fields) override;
    // For whoever writes the cycle: each list of ramps in the order in which they begin.
    void Sort();

    std::vector<AssetRef<InfiniteGameModeBaseNode>> Nodes;
    std::vector<MaxHealthModifierNode> BossMaxHealthModifierNodes; // For bosses, in place of the others.
};

} // namespace dravelund
