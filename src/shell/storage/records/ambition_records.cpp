/*
 * Picks the narrative text for a hero's thought and remembers how far each pool has been used. A
 * pool belongs to a stage, a type and a rarity, and counts each colour on its own.
 * PopulateMaxValues must set the limits first, as HasReachedMax throws without them. A request
 * then tries its own stage, next every stage from 0 up, and last a random text, which moves no
 * counter.
 */
#include "shell/storage/records/ambition_records.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"

namespace dravelund {

void NarrativeByColor::Describe(Fields& fields) {
    fields("Map", Map);
    // The limits travel with the counters, since GetOrCreateHeroMind does not set them again for a
    // mind that already has pools.
    fields("MaxIdxMap", MaxIdxMap);
}

void NarrativeByRarity::Describe(Fields& fields) {
    fields("Map", Map);
}

void AmbitionStagesNarrativeStorageData::Describe(Fields& fields) {
    fields("Map", Map);
}

void HeroAmbitionsStorageData::Describe(Fields& fields) {
    fields("Experience", Experience);
    fields("CurrentAmbitionIdx", CurrentAmbitionIdx);
    fields("CurrentAmbitionStageIdx", CurrentAmbitionStageIdx);
    fields("CurrentAmbitionStatus", CurrentAmbitionStatus);
    fields("LastAcknowledgedAmbitionIdx", LastAcknowledgedAmbitionIdx);
    fields("LastAcknowledgedAmbitionStageIdx", LastAcknowledgedAmbitionStageIdx);
    fields("UnlockedNarrative", UnlockedNarrative);
}

ThoughtColor NarrativeByColor::GetSingleColor(ThoughtColor colors) {
    // The order decides for a thought of several colours: one that is both blue and red counts as
    // red.
    for (const ThoughtColor color : {ThoughtColor::Red, ThoughtColor::Green, ThoughtColor::Blue, ThoughtColor::Yellow})
        if (HasColor(colors, color)) return color;
    throw Error("The thought has no colour");
}

bool NarrativeByColor::HasReachedMax(ThoughtColor colors) const {
    if (!MaxIdxMap) throw Error("The number of narrative texts is not known");
    const ThoughtColor color = GetSingleColor(colors);
    // Map holds the index of the next text. With 3 texts, 0 to 2 are handed out and a counter of 3
    // means used up; a limit of 0 is reached from the start.
    return Map.At(color) >= MaxIdxMap->At(color);
}

int NarrativeByColor::GetRandom(ThoughtColor colors) const {
    const int* count = MaxIdxMap ? MaxIdxMap->Find(GetSingleColor(colors)) : nullptr;
    // A colour with no texts gives 0 and never asks for a number from an empty range.
    return count && *count > 0 ? Random::Range(0, *count) : 0;
}

NarrativeResult HeroAmbitionsStorageData::GetPreferredNarrativeIdxAndIncrease(int stageIdx, ThoughtType type,
                                                                              ThoughtRarity rarity,
                                                                              ThoughtColor color) {
    try {
        NarrativeByColor& pool = Pool(stageIdx, type, rarity);
        // Must come before the increase, which has no limit of its own. With the counter at 1 of
        // 3, the next line returns 1 and leaves 2.
        if (pool.HasReachedMax(color)) return GetUnusedNarrative(type, rarity, color);
        return {stageIdx, pool.GetAndIncrease(color)};
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return {stageIdx, 0};
    }
}

NarrativeResult HeroAmbitionsStorageData::GetUnusedNarrative(ThoughtType type, ThoughtRarity rarity,
                                                             ThoughtColor color) {
    try {
        // The lowest stage with a text left wins. The stage first asked for may be tried again,
        // which does no harm, as it is still used up.
        for (int stageIdx = 0; stageIdx < AmbitionStageCount; ++stageIdx)
            if (NarrativeByColor& pool = Pool(stageIdx, type, rarity); !pool.HasReachedMax(color))
                return {stageIdx, pool.GetAndIncrease(color)};
    } catch (const std::exception& error) {
        // A pool without limits throws in HasReachedMax, which ends the search at that stage and
        // leaves the choice to the random pick.
        Log::Error(error.what());
    }
    return GetRandomNarrative(type, rarity, color);
}

NarrativeResult HeroAmbitionsStorageData::GetRandomNarrative(ThoughtType type, ThoughtRarity rarity,
                                                             ThoughtColor color) {
    // Bounded by the list as well as by the stage count, so that the pick stays among the stages
    // already present.
    const int stageIdx = Random::Range(0, std::min<int>(std::ssize(UnlockedNarrative), AmbitionStageCount));
    return {stageIdx, Pool(stageIdx, type, rarity).GetRandom(color)};
}

void HeroAmbitionsStorageData::PopulateMaxValues(const TextCounts& counts) {
    for (int stageIdx = 0; stageIdx < AmbitionStageCount; ++stageIdx) {
        // Splits the running index into ambition and stage: if an ambition had 3 stages, index 7
        // would be ambition 2, stage 1.
        const auto [ambition, stage] = std::div(stageIdx, StagesPerAmbition);
        // Super ideas are not asked for, because Get puts them in the Thought pool.
        for (const ThoughtType type : {ThoughtType::Thought, ThoughtType::Idea})
            for (const ThoughtRarity rarity : EnumValues<ThoughtRarity>())
                Pool(stageIdx, type, rarity).SetMaxValues(counts(ambition, stage, type, rarity));
    }
}

NarrativeByColor& HeroAmbitionsStorageData::Pool(int stageIdx, ThoughtType type, ThoughtRarity rarity) {
    // The index comes from the save, and a wild one must not fill the memory.
    if (stageIdx < 0 || stageIdx >= AmbitionStageCount) throw Error("There is no ambition stage {0}", stageIdx);
    // Asking for stage 4 of a list of 2 grows it to 5. Growing can move the elements, so a
    // reference from an earlier call must not be used after this one.
    if (std::ssize(UnlockedNarrative) <= stageIdx) UnlockedNarrative.resize(stageIdx + 1);
    return UnlockedNarrative[stageIdx].Get(type).Map.At(rarity);
}

} // namespace dravelund
