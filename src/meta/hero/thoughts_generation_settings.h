/*
 * Holds the tunable numbers behind thoughts: four stats, the slot colours of each hero, two power
 * steps and the modifier counts. Each stat is its own small table that answers by type and rarity,
 * so the four share one rule but not their numbers. The settings object is read through const
 * getters, and Describe is the one member here that can change it.
 */
#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"
#include "shell/storage/records/thought_kinds.h"

#include <array>

namespace dravelund {

// Declared only, so that this header does not pull in hero_data.h; the .cpp includes it for
// Describe.
class HeroData;

// One of a thought's numbers: a base for its grade, plus an offset for its rarity.
class ThoughtStatsValues {
public:
    void Describe(Fields& fields);
    int GetValue(ThoughtType type, ThoughtRarity rarity) const;

private:
    std::array<int, 3> _thoughtValues{}; // Only the first is read.
    std::array<int, 3> _ideasValues{};   // Only the second is read.
    int _superIdeaValue = 0;
    // Indexed by the rarity's IndexOf and shared by all three types, so a change here moves
    // thoughts, ideas and super ideas alike.
    std::array<int, 3> _rarityOffsets{};
};

using SlotColors = std::array<ThoughtColor, MindSlotCount>;

class ThoughtsGenerationSettings : public Asset {
public:
    void Describe(Fields& fields) override;
    int ModifiersCount(ThoughtType type) const;

    const ThoughtStatsValues& Experience() const { return _experience; }
    const ThoughtStatsValues& Energy() const { return _energy; }
    const ThoughtStatsValues& DustGain() const { return _dustGain; }
    const ThoughtStatsValues& ThoughtPower() const { return _thoughtPower; }
    const SerializedDictionary<AssetRef<HeroData>, SlotColors>& HeroSlotColors() const { return _heroSlotColors; }
    int PowerPerReachedAmbitionStage() const { return _powerPerReachedAmbitionStage; }
    int PowerPerSoulLevel() const { return _powerPerSoulLevel; }
    int ThoughtModifiersCount() const { return _thoughtModifiersCount; }
    int IdeaModifiersCount() const { return _ideaModifiersCount; }
    int SuperIdeaModifiersCount() const { return _superIdeaModifiersCount; }

private:
    ThoughtStatsValues _experience, _energy, _dustGain, _thoughtPower;
    // One array of MindSlotCount colours for each hero.
    SerializedDictionary<AssetRef<HeroData>, SlotColors> _heroSlotColors;
    int _powerPerReachedAmbitionStage = 50;
    int _powerPerSoulLevel = 100;
    // With these starting values a Thought has 1 modifier, an Idea 2 and a SuperIdea 3; Describe
    // gives each a lower bound of 1.
    int _thoughtModifiersCount = 1;
    int _ideaModifiersCount = 2;
    int _superIdeaModifiersCount = 3;
};

} // namespace dravelund
