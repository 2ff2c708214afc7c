#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/records/ambition_records.h"

#include <array>
#include <vector>

namespace dravelund {

class HeroData;
class Thought;

struct ThoughtsByColor {
    void Describe(Fields& fields);

    // A mix of colours counts as red.
    const std::vector<LocalizationKey>& Get(ThoughtColor color) const;

    std::vector<LocalizationKey> Red, Green, Blue, Yellow;
};

struct ThoughtsByRarity {
    void Describe(Fields& fields);
    const ThoughtsByColor& Get(ThoughtRarity rarity) const;

    ThoughtsByColor Common, Uncommon, Rare;
};

struct StageThoughts {
    void Describe(Fields& fields);
    const ThoughtsByRarity& Get(ThoughtType type) const { return type == ThoughtType::Thought ? Thoughts : Ideas; }

    ThoughtsByRarity Thoughts, Ideas;
};

using AmbitionThoughts = std::array<StageThoughts, StagesPerAmbition>;
using HeroThoughts = std::array<AmbitionThoughts, AmbitionCount>;

// For whoever writes the texts: fills every pool with the keys of the standard pattern that have a text in every
// language, in order, up to the first gap. Does nothing before the texts are loaded.
void Populate(HeroThoughts& thoughts, std::string_view heroKey);
// The preferred one, or the last when there are fewer; an empty key from an empty pool.
LocalizationKey GetNarrative(const std::vector<LocalizationKey>& pool, int preferredThoughtIdx);

// The texts that thoughts can carry, by hero, ambition, stage, type, rarity and colour.
class ThoughtsNarrativeProvider : public Asset {
public:
    void Describe(Fields& fields) override;

    // How many texts there are of each colour. Empty for a hero that has none.
    OrderedMap<ThoughtColor, int> GetMaxValues(const HeroData& hero, int ambitionIdx, int stageIdx, ThoughtType type,
                                               ThoughtRarity rarity) const;
    // The same for one hero, for its mind's record. The hero and this must outlive what it gives.
    TextCounts TextCountsOf(const HeroData& hero) const;
    // A stand-in key when the text cannot be had.
    LocalizationKey GetNarrativeFor(const HeroData& hero, const Thought& thought) const;
    // An early thought of one of these heroes, for a reminder. The key is empty when the hero has none.
    std::pair<AssetRef<HeroData>, LocalizationKey>
    GetRandomThought(const std::vector<AssetRef<HeroData>>& heroes) const;
    // Logs a hero that has none, and gives null.
    const HeroThoughts* GetThoughtsFor(const HeroData& hero) const;

    SerializedDictionary<AssetRef<HeroData>, HeroThoughts> Heroes;
};

} // namespace dravelund
