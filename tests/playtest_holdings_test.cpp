/*
 * Checks two judgements of a playtest against tables of cases: whether a later save holds less
 * than an earlier one, and whether a log line means that local progress was given up. The first
 * test edits one piece of a JSON save, turns both texts into holdings and compares the reported
 * loss word for word. The second hands log lines and a saved count straight to GivesUp.
 */
#include "playtest/holdings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dravelund {
namespace {

using playtest::GivesUp;
using playtest::HoldingsOf;
using playtest::LossesBetween;

// The cases find their text here by exact match, spacing included, and the first match wins:
// "orphan", with its comma hits SelectedHeroId, because the hero's own key is followed by a colon.
constexpr const char* Before = R"({
  "Wallet": {"Gold": 500, "Keys": 4, "MindDust": 0},
  "UserData": {"SessionsCount": 3, "LoseStreak": 2, "TutorialProgressionData": {"ShopMenuUnlocked": true,
                                                                                 "DidOpenAmbitions": true}},
  "HeroesData": {"SelectedHeroId": "orphan",
                 "Heroes": {"orphan": {"IsUnlocked": true, "StoryModeData": {"CompletedStageNumber": 2},
                                       "SkinCollectionData": {"AvailableSkins": ["orphan_ash"]}}}},
  "StatUpgradeLevels": {"UpgradeNum": 3, "ForceLevel": 4},
  "GameEventsStorageData": {"InfinityGameEventStorageData": {"PlayerHighScoreKillCount": 900, "EnergyAmount": 3}}
})";

// Only what a player earns for good counts: a streak, the chosen hero and a compensated count may go down, and across
// a quit a hint that waits for the next save.
TEST(PlaytestHoldings, NameWhatWasLostButNotWhatWasSpentOrMayChange) {
    struct Case {
        std::string_view Was, Is;
        bool MayHaveSpent;
        std::string Loss;
        // Excuses DidOpenAmbitions for falling, while ShopMenuUnlocked is reported with it or
        // without it.
        bool AcrossQuit = false;
    };
    // Flags are reported as 1 and 0, a list by its length and a missing key as 0, so renaming
    // ForceLevel reads as a fall from 4 to 0.
    const std::vector<Case> cases{
        {"SessionsCount\": 3", "SessionsCount\": 4", false, ""},
        {"\"LoseStreak\": 2", "\"LoseStreak\": 0", false, ""},
        {"\"orphan\",", "\"blot\",", false, ""},
        {"\"UpgradeNum\": 3", "\"UpgradeNum\": 0", false, ""},
        {"\"Gold\": 500", "\"Gold\": 20", true, ""},
        {"\"Gold\": 500", "\"Gold\": 20", false, "Wallet.Gold fell from 500 to 20"},
        {"\"ShopMenuUnlocked\": true", "\"ShopMenuUnlocked\": false", true,
         "UserData.TutorialProgressionData.ShopMenuUnlocked fell from 1 to 0"},
        {"\"CompletedStageNumber\": 2", "\"CompletedStageNumber\": 1", true,
         "HeroesData.Heroes.orphan.StoryModeData.CompletedStageNumber fell from 2 to 1"},
        {"[\"orphan_ash\"]", "[]", true, "HeroesData.Heroes.orphan.SkinCollectionData.AvailableSkins fell from 1 to 0"},
        {"\"ForceLevel\": 4", "\"Other\": 4", true, "StatUpgradeLevels.ForceLevel fell from 4 to 0"},
        {"\"EnergyAmount\": 3", "\"EnergyAmount\": 2", true, ""},
        {"\"PlayerHighScoreKillCount\": 900", "\"PlayerHighScoreKillCount\": 0", true,
         "GameEventsStorageData.InfinityGameEventStorageData.PlayerHighScoreKillCount fell from 900 to 0"},
        {"\"DidOpenAmbitions\": true", "\"DidOpenAmbitions\": false", true, "", true},
        {"\"DidOpenAmbitions\": true", "\"DidOpenAmbitions\": false", true,
         "UserData.TutorialProgressionData.DidOpenAmbitions fell from 1 to 0"},
        {"\"ShopMenuUnlocked\": true", "\"ShopMenuUnlocked\": false", true,
         "UserData.TutorialProgressionData.ShopMenuUnlocked fell from 1 to 0", true},
    };
    // The names bind by position, so they must keep the order of the fields in Case.
    for (const auto& [was, is, mayHaveSpent, loss, acrossQuit] : cases) {
        std::string after = Before;
        // Text that Before lacks makes find return npos, and replace then throws instead of
        // letting the case pass unedited.
        after.replace(after.find(was), was.size(), is);
        const playtest::Objection found =
            LossesBetween(HoldingsOf(ParseJson(Before)), HoldingsOf(ParseJson(after)), mayHaveSpent, acrossQuit);
        EXPECT_EQ(found.value_or(""), loss) << is;
    }
}

// A launch may take the cloud's copy only where it counts more saves, as it does after a reset; the cloud's screen
// takes it whatever it counts.
TEST(PlaytestHoldings, GiveUpByResettingOrByTakingTheCloudsCopyWhereTheCountsAllowIt) {
    // Before start-up, 21 saves replace 7 but neither 21 nor 40; once started up, even 3 replace
    // 40.
    const std::vector<std::tuple<std::string_view, bool, int, bool>> cases{
        {"[StorageService] Delete All", true, 30, true},    {"Override local save with: 21", false, 7, true},
        {"Override local save with: 21", false, 21, false}, {"Override local save with: 21", false, 40, false},
        {"Override local save with: 3", true, 40, true},    {"Saved data in 0 ms", true, 40, false},
    };
    for (const auto& [line, isStartedUp, savedCount, givesUp] : cases)
        EXPECT_EQ(GivesUp(line, isStartedUp, savedCount), givesUp) << line << " over " << savedCount;
}

} // namespace
} // namespace dravelund
