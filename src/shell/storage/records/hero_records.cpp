/*
 * Ties the hero records to their names in the save, from the chosen hero and the map of heroes
 * down to each one's story progress and skins.
 */
#include "shell/storage/records/hero_records.h"

#include "shell/storage/records/null_text.h"

namespace dravelund {

void StoryModeData::Describe(Fields& fields) {
    fields("CompletedStageNumber", CompletedStageNumber);
    fields("IsRewardReceived", IsRewardReceived);
    fields("AttemptsCount", AttemptsCount);
}

void HeroSkinCollectionStorageData::Describe(Fields& fields) {
    fields("AvailableSkins", AvailableSkins);
    NullWhenEmpty(fields("SelectedSkinId", SelectedSkinId));
}

void HeroStorageData::Describe(Fields& fields) {
    fields("IsUnlocked", IsUnlocked);
    fields("IsUltimateUnlocked", IsUltimateUnlocked);
    fields("GamesPlayed", GamesPlayed);
    fields("TryGamesPlayed", TryGamesPlayed);
    fields("StoryModeData", StoryModeData);
    fields("SkinCollectionData", SkinCollectionData);
}

void HeroesData::Describe(Fields& fields) {
    // No choice is written as null. A choice that is gone gives way to the first of
    // ISaveContent::HeroIds.
    NullWhenEmpty(fields("SelectedHeroId", SelectedHeroId));
    fields("Heroes", Heroes);
}

} // namespace dravelund
