#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"
#include "shell/storage/records/thought_kinds.h"

#include <array>

namespace dravelund {

class HeroData;

// One of a thought's numbers: a base for its grade, plus an offset for its rarity.
struct ThoughtStatsValues {
    void Describe(Fields& fields);
    int GetValue(ThoughtType type, ThoughtRarity rarity) const;

    std::array<int, 3> ThoughtValues{}; // Only the first is read.
    std::array<int, 3> IdeasValues{};   // Only the second is read.
    int SuperIdeaValue = 0;
    std::array<int, 3> RarityOffsets{};
};

using SlotColors = std::array<ThoughtColor, MindSlotCount>;

class ThoughtsGenerationSettings : public Asset {
public:
    void Describe(Fields& fields) override;
    int ModifiersCount(ThoughtType type) const;

    ThoughtStatsValues Experience, Energy, DustGain, ThoughtPower;
    SerializedDictionary<AssetRef<HeroData>, SlotColors> HeroSlotColors;
    int PowerPerReachedAmbitionStage = 50;
    int PowerPerSoulLevel = 100;
    int ThoughtModifiersCount = 1;
    int IdeaModifiersCount = 2;
    int SuperIdeaModifiersCount = 3;
};

} // namespace dravelund
