/*
 * Ties the player's progress, rewards and purchases to their names in the save, with UserData as
 * the record that holds the others. The purchase methods change the record in memory and, for
 * three of them, raise an event for whoever listens. Writing the save remains the caller's task. A
 * loaded purchase comes in through Describe, which raises nothing, so code that depends on one
 * must read the flag as well as listen.
 */
#include "shell/storage/records/user_records.h"

#include "engine/content/fields.h"

namespace dravelund {

void UserTutorialProgressionData::Describe(Fields& fields) {
    fields("DidFinishTutorialGame", DidFinishTutorialGame);
    fields("AchievementsMenuUnlocked", AchievementsMenuUnlocked);
    fields("ShopMenuUnlocked", ShopMenuUnlocked);
    fields("RouletteUnlocked", RouletteUnlocked);
    fields("DailyRewardsUnlocked", DailyRewardsUnlocked);
    fields("HeroesUnlocked", HeroesUnlocked);
    fields("GameEventsUnlocked", GameEventsUnlocked);
    fields("MindUnlocked", MindUnlocked);
    fields("DidUnlockAllFeatures", DidUnlockAllFeatures);
    fields("WelcomeFeatureReceived", WelcomeFeatureReceived);
    fields("AchievementsFeatureReceived", AchievementsFeatureReceived);
    fields("ShopFeatureReceived", ShopFeatureReceived);
    fields("GameEventsFeatureReceived", GameEventsFeatureReceived);
    fields("DidScrollHeroes", DidScrollHeroes);
    fields("DidScrollSkins", DidScrollSkins);
    fields("DidOpenAmbitions", DidOpenAmbitions);
    fields("DidOpenRecipes", DidOpenRecipes);
    fields("DidAssignThought", DidAssignThought);
    fields("DidShowJoinCommunityMessage", DidShowJoinCommunityMessage);
    fields("DidShowMusicMessage", DidShowMusicMessage);
}

void RewardStockpileData::Describe(Fields& fields) {
    fields("Stockpiled", Stockpiled);
    // A new record starts this at the current UTC time, so its first gain is measured from its
    // creation and not from a default date.
    fields("PreviousGainTime", PreviousGainTime);
    fields("StockpileGainLevel", StockpileGainLevel);
    fields("StockpileCapacityLevel", StockpileCapacityLevel);
}

void DescendWorldStorageData::Describe(Fields& fields) {
    fields("HeatHighScore", HeatHighScore);
    fields("HeatToLevelMap", HeatToLevelMap);
}

void DescendModeStorageData::Describe(Fields& fields) {
    fields("UnlockedWorldLevelIdx", UnlockedWorldLevelIdx);
    fields("SelectedWorldLevelIdx", SelectedWorldLevelIdx);
    fields("LastSeenUnlockSequenceIdx", LastSeenUnlockSequenceIdx);
    fields("DescendWorldDataMap", DescendWorldDataMap);
}

void DailyRewardData::Describe(Fields& fields) {
    // Can be -1, for none claimed, so check it before using it as an index. The same goes for
    // LastClaimedAdRewardIdx.
    fields("LastClaimedRewardIdx", LastClaimedRewardIdx);
    fields("TotalDaysClaimed", TotalDaysClaimed);
    fields("NextRewardUnlockTime", NextRewardUnlockTime);
    fields("DidClaimFreeShopReward", DidClaimFreeShopReward);
    fields("LastClaimedAdRewardIdx", LastClaimedAdRewardIdx);
    fields("NextAdRewardTime", NextAdRewardTime);
}

// The three events are not listed, as they exist only while the game runs.
void IapStorageData::Describe(Fields& fields) {
    fields("PurchasedCurrencies", PurchasedCurrencies);
    fields("BoughtBooks", BoughtBooks);
    fields("BoughtDiaries", BoughtDiaries);
    fields("DidBuyMegaBook", DidBuyMegaBook);
    fields("DidBuyDisableAds", DidBuyDisableAds);
    fields("DidBuyMidas", DidBuyMidas);
    fields("DidBuyNewPlayerCombo", DidBuyNewPlayerCombo);
    fields("MidasAdditionalValue", MidasAdditionalValue);
    fields("NewPlayerComboEndTime", NewPlayerComboEndTime);
    fields("NextOfferShowTime", NextOfferShowTime);
    fields("OfferShowCounter", OfferShowCounter);
}

void UserData::Describe(Fields& fields) {
    fields("SessionsCount", SessionsCount);
    fields("GamesStarted", GamesStarted);
    // Counts wins, while GamesFinished counts wins and losses: with 10 finished and 4 completed, 6
    // were lost.
    fields("GameCompleted", GameCompleted);
    fields("GamesFinished", GamesFinished);
    fields("LoseStreak", LoseStreak);
    fields("InGameTime", InGameTime);
    fields("TutorialProgressionData", TutorialProgressionData);
    fields("RewardStockpileData", RewardStockpileData);
    fields("LocalizationData", LocalizationData);
    // The file spells this name with a "t", unlike the type DescendModeStorageData. Keep the
    // string as it is, or existing saves no longer match.
    fields("DescentModeData", DescentModeData);
    fields("DailyRewardData", DailyRewardData);
    fields("IapStorageData", IapStorageData);
}

// A hero's diary is listed once at most through this method, and buying it again changes nothing.
// The search is linear.
void IapStorageData::BuyDiary(const std::string& characterId) {
    if (std::ranges::count(BoughtDiaries, characterId) == 0) BoughtDiaries.push_back(characterId);
}

// The flag is set before the event, so a listener that reads it sees the purchase. A second call
// raises the event again, so listeners must bear repeats. BuyMidas and SetDidBuyNewPlayerCombo
// work the same way.
void IapStorageData::BuyDisableAds() {
    DidBuyDisableAds = true;
    DisableAdsBoughtEvent.Raise();
}

void IapStorageData::BuyMidas() {
    DidBuyMidas = true;
    MidasBoughtEvent.Raise();
}

void IapStorageData::SetDidBuyNewPlayerCombo() {
    DidBuyNewPlayerCombo = true;
    NewPlayerComboBoughtEvent.Raise();
}

// Entries in BoughtBooks and the flag DidBuyNewPlayerCombo do not count by themselves: a record
// with nothing else gives false. One entry in PurchasedCurrencies is enough for true.
bool IapStorageData::DidBuyAnyIap() const {
    return DidBuyDisableAds || DidBuyMidas || DidBuyMegaBook || !PurchasedCurrencies.empty() || !BoughtDiaries.empty();
}

} // namespace dravelund
