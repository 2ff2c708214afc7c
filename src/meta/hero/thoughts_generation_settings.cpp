#include "meta/hero/thoughts_generation_settings.h"

#include "engine/content/fields.h"
#include "gameplay/actors/hero_data.h"

namespace dravelund {

void ThoughtStatsValues::Describe(Fields& fields) {
    fields("thoughtValues", ThoughtValues);
    fields("ideasValues", IdeasValues);
    fields("superIdeaValue", SuperIdeaValue);
    fields("rarityOffsets", RarityOffsets);
}

int ThoughtStatsValues::GetValue(ThoughtType type, ThoughtRarity rarity) const {
    const int base = type == ThoughtType::SuperIdea ? SuperIdeaValue
                     : type == ThoughtType::Idea    ? IdeasValues[1]
                                                    : ThoughtValues[0];
    return base + RarityOffsets[IndexOf(rarity)];
}

void ThoughtsGenerationSettings::Describe(Fields& fields) {
    fields("experience", Experience);
    fields("energy", Energy);
    fields("dustGain", DustGain);
    fields("thoughtPower", ThoughtPower);
    fields("heroSlotColors", HeroSlotColors).NotEmpty();
    fields("powerPerReachedAmbitionStage", PowerPerReachedAmbitionStage).AtLeast(0);
    fields("powerPerSoulLevel", PowerPerSoulLevel).AtLeast(0);
    fields("thoughtModifiersCount", ThoughtModifiersCount).AtLeast(1);
    fields("ideaModifiersCount", IdeaModifiersCount).AtLeast(1);
    fields("superIdeaModifiersCount", SuperIdeaModifiersCount).AtLeast(1);
}

int ThoughtsGenerationSettings::ModifiersCount(ThoughtType type) const {
    return type == ThoughtType::SuperIdea ? SuperIdeaModifiersCount
           : type == ThoughtType::Idea    ? IdeaModifiersCount
                                          : ThoughtModifiersCount;
}

} // namespace dravelund
