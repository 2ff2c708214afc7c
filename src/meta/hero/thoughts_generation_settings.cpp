/*
 * Binds the numbers used for thoughts to named fields, and derives from them a stat's value by
 * type and rarity and the number of modifiers by type.
 */
#include "meta/hero/thoughts_generation_settings.h"

#include "engine/content/fields.h"
#include "gameplay/actors/hero_data.h"

namespace dravelund {

void ThoughtStatsValues::Describe(Fields& fields) {
    fields("thoughtValues", _thoughtValues);
    fields("ideasValues", _ideasValues);
    fields("superIdeaValue", _superIdeaValue);
    fields("rarityOffsets", _rarityOffsets);
}

// Adds two independent parts, so an idea base of 20 with a rarity offset of 5 gives 25. A type
// that is neither SuperIdea nor Idea uses the plain thought's base. IndexOf must give 0 to 2 for
// the rarity, as the index is not tested here.
int ThoughtStatsValues::GetValue(ThoughtType type, ThoughtRarity rarity) const {
    const int base = type == ThoughtType::SuperIdea ? _superIdeaValue
                     : type == ThoughtType::Idea    ? _ideasValues[1]
                                                    : _thoughtValues[0];
    return base + _rarityOffsets[IndexOf(rarity)];
}

void ThoughtsGenerationSettings::Describe(Fields& fields) {
    fields("experience", _experience);
    fields("energy", _energy);
    fields("dustGain", _dustGain);
    fields("thoughtPower", _thoughtPower);
    fields("heroSlotColors", _heroSlotColors).NotEmpty();
    // The two power steps may be 0, while the modifier counts below start at 1.
    fields("powerPerReachedAmbitionStage", _powerPerReachedAmbitionStage).AtLeast(0);
    fields("powerPerSoulLevel", _powerPerSoulLevel).AtLeast(0);
    fields("thoughtModifiersCount", _thoughtModifiersCount).AtLeast(1);
    fields("ideaModifiersCount", _ideaModifiersCount).AtLeast(1);
    fields("superIdeaModifiersCount", _superIdeaModifiersCount).AtLeast(1);
}

int ThoughtsGenerationSettings::ModifiersCount(ThoughtType type) const {
    return type == ThoughtType::SuperIdea ? _superIdeaModifiersCount
           : type == ThoughtType::Idea    ? _ideaModifiersCount
                                          : _thoughtModifiersCount;
}

} // namespace dravelund
