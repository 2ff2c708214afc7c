/*
 * Ties the members of the smaller save records to their names in the file. The string in each call
 * is the name in the save, and the order of the calls is the order there. A C++ member may be
 * renamed freely, but a changed string no longer matches saves already written: the old member
 * then counts as unknown and its value does not reach the field. The definition of Fields arrives
 * through null_text.h, so that include serves the records without text as well.
 */
#include "shell/storage/records/feature_records.h"

#include "shell/storage/records/null_text.h"

namespace dravelund {

void Preferences::Describe(Fields& fields) {
    fields("PlayMusic", PlayMusic);
    fields("PlaySfx", PlaySfx);
    fields("PlayVibration", PlayVibration);
    fields("ShowDamageNumbers", ShowDamageNumbers);
    fields("ShowCorpses", ShowCorpses);
    fields("JoystickCanFollowPointer", JoystickCanFollowPointer);
    fields("PostProcessing", PostProcessing);
}

void Wallet::Describe(Fields& fields) {
    fields("Gold", Gold);
    fields("Keys", Keys);
    fields("MindDust", MindDust);
}

void ChestStorageData::Describe(Fields& fields) {
    fields("IsUnlocked", IsUnlocked);
}

void StatUpgradeLevels::Describe(Fields& fields) {
    // UpgradeNum and the map below are counts beside the levels, not sums of them: nothing here
    // derives one from another, so code that raises a level has to update the counts itself.
    fields("UpgradeNum", UpgradeNum);
    fields("UpgradeNumByCharacter", UpgradeNumByCharacter);
    fields("CompensationReceived", CompensationReceived);
    fields("MaxHealthLevel", MaxHealthLevel);
    fields("CooldownLevel", CooldownLevel);
    fields("CriticalChanceLevel", CriticalChanceLevel);
    fields("ExperienceGainLevel", ExperienceGainLevel);
    fields("ForceLevel", ForceLevel);
    fields("PickUpRangeLevel", PickUpRangeLevel);
    fields("ProjectileCountLevel", ProjectileCountLevel);
    fields("RegenerationLevel", RegenerationLevel);
    fields("MovementSpeedLevel", MovementSpeedLevel);
    fields("VampirismLevel", VampirismLevel);
    fields("CoinGainLevel", CoinGainLevel);
    fields("AdditionalAbilitiesLevel", AdditionalAbilitiesLevel);
}

void RateData::Describe(Fields& fields) {
    fields("LastShowTime", LastShowTime);
    fields("RateUsPopupShowed", RateUsPopupShowed);
    fields("IsAppRated", IsAppRated);
    fields("AppRate", AppRate);
    fields("ImpressionsCount", ImpressionsCount);
}

void PurchasableUpgradesData::Describe(Fields& fields) {
    fields("SecondDashCharge", SecondDashCharge);
    fields("DashCooldownReduction", DashCooldownReduction);
    fields("AdditionalLevelUpOption", AdditionalLevelUpOption);
    fields("ExtraLife", ExtraLife);
}

void FoundArtefactsData::Describe(Fields& fields) {
    fields("FoundArtefacts", FoundArtefacts);
}

void FoundDiseaseData::Describe(Fields& fields) {
    fields("FoundDiseases", FoundDiseases);
}

void FoundEnemiesData::Describe(Fields& fields) {
    fields("FoundEnemies", FoundEnemies);
}

void MusicStorageData::Describe(Fields& fields) {
    fields("FoundTrackIds", FoundTrackIds);
}

void RouletteStorageData::Describe(Fields& fields) {
    fields("Rewards", Rewards);
}

void PlayWithSoundStorageData::Describe(Fields& fields) {
    fields("IsShowed", IsShowed);
}

void DiseaseStorageData::Describe(Fields& fields) {
    fields("GameResultGiven", GameResultGiven);
    fields("GameResult", GameResult);
    fields("StartGameTime", StartGameTime);
    // An optional map, so "no map" and "a map without heroes" are separate states in memory.
    fields("ActiveDisease", ActiveDisease);
    fields("GivenDiseasesAmount", GivenDiseasesAmount);
}

void ScenarioData::Describe(Fields& fields) {
    // The call returns the field's description, and NullWhenEmpty swaps the type in it. An empty
    // id is then written as null, and any other as a quoted string.
    NullWhenEmpty(fields("ScenarioId", ScenarioId));
}

void AdStorageData::Describe(Fields& fields) {
    fields("RewardSuccessful", RewardSuccessful);
}

void InfinityGameEventStorageData::Describe(Fields& fields) {
    fields("PlayerHighScoreTime", PlayerHighScoreTime);
    fields("PlayerHighScoreKillCount", PlayerHighScoreKillCount);
    fields("EnergyAmount", EnergyAmount);
    fields("NextAddEnergyTime", NextAddEnergyTime);
}

void GameEventsStorageData::Describe(Fields& fields) {
    // The nested record brings its own four names through its Describe, one level further down in
    // the file.
    fields("InfinityGameEventStorageData", InfinityGameEventStorageData);
}

} // namespace dravelund
