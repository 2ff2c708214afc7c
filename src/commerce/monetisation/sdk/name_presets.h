#pragma once

#include <array>

namespace dravelund::TollwickSDK {

// Names that the publisher's dashboards know, offered for CommonEvents' currency, screen and action names. The game
// names its own; a new name from these lines up with the publisher's other games.

namespace CurrencyNamePresets {
inline constexpr std::array Values{"coins", "dollars", "diamonds", "banknotes", "stars", "hammers"};
} // namespace CurrencyNamePresets

namespace ScreenNamePresets {
inline constexpr std::array Values{"main",     "game",      "win",         "lose", "meta",     "store",  "liveops",
                                   "settings", "money_box", "daily_bonus", "boss", "boss_win", "no_ads", "rate_us"};
} // namespace ScreenNamePresets

namespace ScreenActionPresets {
inline constexpr std::array Values{"close",        "store",        "meta",         "settings",      "no_ads",
                                   "claim",        "continue",     "get_money",    "get_rewarded",  "lose_it",
                                   "open",         "open_zone",    "scroll_pages", "select_weapon", "try_again",
                                   "vibration_on", "vibration_off"};
} // namespace ScreenActionPresets

} // namespace dravelund::TollwickSDK
