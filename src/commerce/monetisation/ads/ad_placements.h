#pragma once

#include <array>

namespace dravelund {

// Where in the game an ad is asked for.

namespace RewardedAdPlacements {

inline constexpr const char* AD_GOLD_MLT = "AdGoldMlt";
inline constexpr const char* DAILY_REWARD = "DailyRewardMlt";
inline constexpr const char* SHOW_ALL_CARDS = "ShowAllCards";
inline constexpr const char* DRAW_NEW_CARD = "DrawNewCards";
inline constexpr const char* RESURRECTION = "Resurrection";
inline constexpr const char* REROLL_UPGRADES = "RerollUpgrades";
inline constexpr const char* STOCKPILE_MLT = "StockpileMlt";
inline constexpr const char* DAILY_SHOP_REWARD = "DailyShopReward";
inline constexpr const char* CLAIM_ALL_UPGRADES = "ClaimAllUpgrades";
inline constexpr const char* PLAY_INFINITY_HELL = "PlayInfinityHell";
inline constexpr const char* RANGE_UPGRADE = "RangeUpgrade";
inline constexpr const char* CARD_UPGRADE = "CardUpgrade";

inline constexpr std::array Placements{AD_GOLD_MLT,        DAILY_REWARD,       SHOW_ALL_CARDS, DRAW_NEW_CARD,
                                       RESURRECTION,       REROLL_UPGRADES,    STOCKPILE_MLT,  DAILY_SHOP_REWARD,
                                       CLAIM_ALL_UPGRADES, PLAY_INFINITY_HELL, RANGE_UPGRADE,  CARD_UPGRADE};

} // namespace RewardedAdPlacements

namespace InterstitialAdPlacements {

inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* DESCENT_STAGE = "DescentStage";
inline constexpr const char* GLOBAL = "Global";

} // namespace InterstitialAdPlacements

} // namespace dravelund
