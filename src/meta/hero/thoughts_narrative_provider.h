#pragma once

#include "engine/content/asset.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/records/ambition_records.h"

#include <vector>

namespace dravelund {

class HeroData;
class Thought;

using NarrativePool = std::vector<LocalizationKey>;

// Where a pool's texts are found, by the pattern "thoughts.{hero}.{stage}.{colour}.{type}.{rarity}.{i}".
struct NarrativePoolName {
    std::string_view Hero;
    int StageNumber = 0; // From 1.
    std::string_view Type, Rarity;
};

// The texts of each colour. A mix of colours counts as red.
class ThoughtsByColor {
public:
    void Describe(Fields& fields);

    const NarrativePool& Get(ThoughtColor color) const;
    NarrativePool& Get(ThoughtColor color);
    // The preferred one, or the last when there are fewer; an empty key from an empty pool.
    LocalizationKey GetNarrative(ThoughtColor color, int preferredThoughtIdx) const;
    // An empty key from an empty pool.
    LocalizationKey GetRandomNarrative(ThoughtColor color) const;
    void Populate(NarrativePoolName name);

private:
    NarrativePool _red, _green, _blue, _yellow;
};

class ThoughtsByRarity {
public:
    void Describe(Fields& fields);

    const ThoughtsByColor& Get(ThoughtRarity rarity) const;
    ThoughtsByColor& Get(ThoughtRarity rarity);
    LocalizationKey GetNarrative(ThoughtRarity rarity, ThoughtColor color, int preferredThoughtIdx) const {
        return Get(rarity).GetNarrative(color, preferredThoughtIdx);
    }
    LocalizationKey GetRandomNarrative(ThoughtRarity rarity, ThoughtColor color) const {
        return Get(rarity).GetRandomNarrative(color);
    }
    void Populate(NarrativePoolName name);

private:
    ThoughtsByColor _common, _uncommon, _rare;
};

// The plain thoughts' texts, and those of the ideas and super ideas.
class StageThoughts {
public:
    void Describe(Fields& fields);

    const ThoughtsByRarity& Get(ThoughtType type) const { return type == ThoughtType::Thought ? _thoughts : _ideas; }
    ThoughtsByRarity& Get(ThoughtType type) { return type == ThoughtType::Thought ? _thoughts : _ideas; }
    LocalizationKey GetNarrative(ThoughtType type, ThoughtRarity rarity, ThoughtColor color,
                                 int preferredThoughtIdx) const {
        return Get(type).GetNarrative(rarity, color, preferredThoughtIdx);
    }
    LocalizationKey GetRandomNarrative(ThoughtType type, ThoughtRarity rarity, ThoughtColor color) const {
        return Get(type).GetRandomNarrative(rarity, color);
    }
    void Populate(std::string_view heroKey, int stageNumber);

private:
    ThoughtsByRarity _thoughts, _ideas;
};

// An ambition's three stages. An index past the last stage is the last.
class AmbitionThoughts {
public:
    void Describe(Fields& fields);

    const StageThoughts& Get(int stageIdx) const;
    StageThoughts& Get(int stageIdx);
    LocalizationKey GetNarrative(int stageIdx, ThoughtType type, ThoughtRarity rarity, ThoughtColor color,
                                 int preferredThoughtIdx) const {
        return Get(stageIdx).GetNarrative(type, rarity, color, preferredThoughtIdx);
    }
    LocalizationKey GetRandomNarrative(int stageIdx, ThoughtType type, ThoughtRarity rarity, ThoughtColor color) const {
        return Get(stageIdx).GetRandomNarrative(type, rarity, color);
    }
    // Its stages are the ambition's index × 3 + 1 to + 3.
    void Populate(std::string_view heroKey, int ambitionIdx);

private:
    StageThoughts _stage1, _stage2, _stage3;
};

// A hero's six ambitions. An index past the last ambition is the last.
class HeroThoughts {
public:
    void Describe(Fields& fields);

    const AmbitionThoughts& Get(int ambitionIdx) const;
    AmbitionThoughts& Get(int ambitionIdx);
    LocalizationKey GetNarrative(int ambitionIdx, int stageIdx, ThoughtType type, ThoughtRarity rarity,
                                 ThoughtColor color, int preferredThoughtIdx) const {
        return Get(ambitionIdx).GetNarrative(stageIdx, type, rarity, color, preferredThoughtIdx);
    }
    LocalizationKey GetRandomNarrative(int ambitionIdx, int stageIdx, ThoughtType type, ThoughtRarity rarity,
                                       ThoughtColor color) const {
        return Get(ambitionIdx).GetRandomNarrative(stageIdx, type, rarity, color);
    }
    // For whoever writes the texts: fills every pool with the keys of the standard pattern that have a text in every
    // language, in order, up to the first gap. Does nothing before the texts are loaded.
    void Populate(std::string_view heroKey);

private:
    AmbitionThoughts _ambition1, _ambition2, _ambition3, _ambition4, _ambition5, _ambition6;
};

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
    virtual const HeroThoughts* GetThoughtsFor(const HeroData& hero) const;

private:
    const HeroThoughts* FindThoughts(const HeroData& hero) const;

    AssetRef<HeroData> _hubris;
    HeroThoughts _hubrisThoughts;
    AssetRef<HeroData> _blot;
    HeroThoughts _blotThoughts;
    AssetRef<HeroData> _vareroz;
    HeroThoughts _varerozThoughts;
    AssetRef<HeroData> _orphan;
    HeroThoughts _orphanThoughts;
    AssetRef<HeroData> _slaughterer;
    HeroThoughts _slaughtererThoughts;
};

} // namespace dravelund
