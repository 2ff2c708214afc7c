#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "shell/storage/localization_storage_data.h"

#include <vector>

namespace dravelund {
namespace engine {
class Fields;
}

// Which features the player has reached, and which hints have done their work.
struct UserTutorialProgressionData {
    void Describe(Fields& fields);

    bool DidFinishTutorialGame = false;
    bool AchievementsMenuUnlocked = false;
    bool ShopMenuUnlocked = false;
    bool RouletteUnlocked = false;
    bool DailyRewardsUnlocked = false;
    bool HeroesUnlocked = false;
    bool GameEventsUnlocked = false;
    bool MindUnlocked = false;
    bool DidUnlockAllFeatures = false;
    bool WelcomeFeatureReceived = false;
    bool AchievementsFeatureReceived = false;
    bool ShopFeatureReceived = false;
    bool GameEventsFeatureReceived = false;
    bool DidScrollHeroes = false;
    bool DidScrollSkins = false;
    bool DidOpenAmbitions = false;
    bool DidOpenRecipes = false;
    bool DidAssignThought = false;
    bool DidShowJoinCommunityMessage = false;
    bool DidShowMusicMessage = false;
};

// The gold that gathers while the player is away.
struct RewardStockpileData {
    void Describe(Fields& fields);

    int Stockpiled = 0;
    DateTime PreviousGainTime = DateTime::UtcNow();
    int StockpileGainLevel = 1;
    int StockpileCapacityLevel = 1;
};

struct DescendWorldStorageData {
    void Describe(Fields& fields);

    int HeatHighScore = 0;
    OrderedMap<std::string, int> HeatToLevelMap; // By heat condition id.
};

struct DescendModeStorageData {
    void Describe(Fields& fields);

    int UnlockedWorldLevelIdx = 0;
    int SelectedWorldLevelIdx = 0;
    int LastSeenUnlockSequenceIdx = 0;
    OrderedMap<int, DescendWorldStorageData> DescendWorldDataMap;
};

// The times are UTC, and an index of -1 means none.
struct DailyRewardData {
    void Describe(Fields& fields);

    int LastClaimedRewardIdx = -1;
    int TotalDaysClaimed = 0; // In a row.
    DateTime NextRewardUnlockTime;
    bool DidClaimFreeShopReward = false;
    int LastClaimedAdRewardIdx = -1;
    DateTime NextAdRewardTime;
};

// What has been bought, and when offers are due (in UTC). Nothing here saves by itself.
struct IapStorageData {
    void Describe(Fields& fields);
    void BuyDiary(const std::string& characterId);
    void BuyDisableAds();
    void BuyMidas();
    void SetDidBuyNewPlayerCombo();
    bool DidBuyAnyIap() const;

    OrderedMap<std::string, int> PurchasedCurrencies; // Times bought, by store product id.
    OrderedMap<std::string, int> BoughtBooks;         // Times bought, by book id.
    std::vector<std::string> BoughtDiaries;           // Hero ids.
    bool DidBuyMegaBook = false;
    bool DidBuyDisableAds = false;
    bool DidBuyMidas = false;
    bool DidBuyNewPlayerCombo = false;
    int MidasAdditionalValue = 0;
    DateTime NewPlayerComboEndTime;
    DateTime NextOfferShowTime;
    int OfferShowCounter = 0;

    Event<> DisableAdsBoughtEvent;
    Event<> MidasBoughtEvent;
    Event<> NewPlayerComboBoughtEvent;
};

struct UserData {
    void Describe(Fields& fields);

    int SessionsCount = 0;
    int GamesStarted = 0;
    int GameCompleted = 0; // Won.
    int GamesFinished = 0; // Won or lost.
    int LoseStreak = 0;
    TimeSpan InGameTime;
    UserTutorialProgressionData TutorialProgressionData;
    dravelund::RewardStockpileData RewardStockpileData;
    LocalizationStorageData LocalizationData;
    DescendModeStorageData DescentModeData;
    dravelund::DailyRewardData DailyRewardData;
    dravelund::IapStorageData IapStorageData;
};

} // namespace dravelund
