#pragma once

#include "engine/base/ordered_map.h"
#include "shell/storage/records/thought_kinds.h"

#include <functional>
#include <optional>
#include <vector>

namespace dravelund {
namespace engine {
class Fields;
}

// How many texts a hero's thoughts have of each colour, for an ambition, one of its stages, a type and a rarity.
using TextCounts =
    std::function<OrderedMap<ThoughtColor, int>(int ambitionIdx, int stageIdx, ThoughtType type, ThoughtRarity rarity)>;

// Names the text of a thought.
struct NarrativeResult {
    bool operator==(const NarrativeResult&) const = default;

    int StageIdx = 0; // Counted through all the ambitions.
    int ThoughtIdx = 0;
};

// Hands out the texts of one pool in turn. A thought counts under one of its colours; one without any throws.
struct NarrativeByColor {
    void Describe(Fields& fields);
    void SetMaxValues(OrderedMap<ThoughtColor, int> counts) { MaxIdxMap = std::move(counts); }

    static ThoughtColor GetSingleColor(ThoughtColor colors);
    // Throws when the number of texts is not known.
    bool HasReachedMax(ThoughtColor colors) const;
    int GetAndIncrease(ThoughtColor colors) { return Map.At(GetSingleColor(colors))++; }
    // 0 when the number of texts is not known.
    int GetRandom(ThoughtColor colors) const;

    // The next text, and how many there are.
    OrderedMap<ThoughtColor, int> Map{
        {ThoughtColor::Red, 0}, {ThoughtColor::Green, 0}, {ThoughtColor::Blue, 0}, {ThoughtColor::Yellow, 0}};
    std::optional<OrderedMap<ThoughtColor, int>> MaxIdxMap;
};

struct NarrativeByRarity {
    void Describe(Fields& fields);

    OrderedMap<ThoughtRarity, NarrativeByColor> Map{
        {ThoughtRarity::Common, {}}, {ThoughtRarity::Uncommon, {}}, {ThoughtRarity::Rare, {}}};
};

struct AmbitionStagesNarrativeStorageData {
    void Describe(Fields& fields);

    // Super ideas count with the plain thoughts.
    NarrativeByRarity& Get(ThoughtType type) { return Map.At(type == ThoughtType::Idea ? type : ThoughtType::Thought); }

    OrderedMap<ThoughtType, NarrativeByRarity> Map{{ThoughtType::Thought, {}}, {ThoughtType::Idea, {}}};
};

// How far a hero's ambitions have come, and which texts the thoughts have used up.
struct HeroAmbitionsStorageData {
    void Describe(Fields& fields);

    // The next text of that stage; when those are used up, an unused one of any stage; and then any at all.
    // A failure is logged, and gives the stage's first text.
    NarrativeResult GetPreferredNarrativeIdxAndIncrease(int stageIdx, ThoughtType type, ThoughtRarity rarity,
                                                        ThoughtColor color);
    NarrativeResult GetUnusedNarrative(ThoughtType type, ThoughtRarity rarity, ThoughtColor color);
    NarrativeResult GetRandomNarrative(ThoughtType type, ThoughtRarity rarity, ThoughtColor color);
    // Notes how many texts each pool has.
    void PopulateMaxValues(const TextCounts& counts);

    float Experience = 0;
    int CurrentAmbitionIdx = 0;
    int CurrentAmbitionStageIdx = 0;
    AmbitionStatusEnum CurrentAmbitionStatus = AmbitionStatusEnum::Current;
    // The last that the player has been shown reaching.
    int LastAcknowledgedAmbitionIdx = -1;
    int LastAcknowledgedAmbitionStageIdx = -1;
    std::vector<AmbitionStagesNarrativeStorageData> UnlockedNarrative;

private:
    NarrativeByColor& Pool(int stageIdx, ThoughtType type, ThoughtRarity rarity);
};

} // namespace dravelund
