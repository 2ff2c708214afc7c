/*
 * Holds the fixed text of analytics event names and property keys, grouped into nested namespaces
 * by feature. There is no logic here: the constants are compile-time pointers to literals, and
 * inline lets every source file that includes the header share one definition. An event takes its
 * name and keys as strings, and the senders pass them on to the back ends. Routing goes by the
 * event's class, so editing a text never changes who receives an event, only the name it arrives
 * under. Renaming a constant is invisible outside the program, while changing its text starts a
 * new name on the back ends.
 */
#pragma once

namespace dravelund {

// The names and property keys of the game's events, exactly as the back ends know them, misspellings and all.
namespace AnalyticsConstants {

using Text = const char*;

// BaseAnalyticsEvent::PlayTime() files its summary under this key. The value is a nested group,
// with sessions, in_game_time and the rest inside it, not a single number.
inline constexpr Text PlayTimePropertyName = "play_time";
// GetStageStats and GetGameStats write the same "hero_id" as a literal of their own, so a change
// here does not reach them.
inline constexpr Text HeroIdPropertyName = "hero_id";
inline constexpr Text ComicNamePropertyName = "comic_name";
inline constexpr Text PlacementPropertyName = "placement";
inline constexpr Text GameStatsPropertyName = "game_stats";
inline constexpr Text StageStatsPropertyName = "stage_stats";
inline constexpr Text LevelPropertyName = "level";
inline constexpr Text ProductPropertyName = "product";

namespace GameEventsConstants {
inline constexpr Text GameComplete = "game_complete";
// Separate from game_complete, so a total of finished games taken by name has to add the two.
inline constexpr Text DescentGameComplete = "descent_game_complete";
// The endless run is reported by this name too.
inline constexpr Text StoryStageComplete = "story_stage_complete";
// Failed story stages and failed heat stages have a name each, and a count of one does not include
// the other.
inline constexpr Text StoryStageFail = "story_stage_fail";
inline constexpr Text HeatStageFail = "heat_stage_fail";
inline constexpr Text RestartGame = "restart_game";
inline constexpr Text Reroll = "reroll";
inline constexpr Text HeatLevel = "heat_level";
inline constexpr Text TotalAttempts = "total_attempts";
inline constexpr Text Time = "time";
inline constexpr Text Method = "method";
} // namespace GameEventsConstants

namespace QuestEventsConstants {
inline constexpr Text QuestClaimedReward = "quest_claimed_reward";
inline constexpr Text QuestName = "quest_name";
inline constexpr Text AbilityLevel = "ability_name";
inline constexpr Text CompleteStage = "complete_stage";
inline constexpr Text HeroLevel = "hero_level";
// The four kill names differ by a few letters and have the same type, so the compiler accepts one
// in place of another and the event is simply filed under the wrong name.
inline constexpr Text KillAllEnemies = "kill_all_enemies";
inline constexpr Text KillAnyEnemy = "kill_any_enemies";
inline constexpr Text KillBoss = "kill_boss";
inline constexpr Text KillEnemy = "kill_enemy";
inline constexpr Text MetaUpgrade = "meta_upgrade";
inline constexpr Text UpgradeAllAbilities = "upgrade_all_abilities";
inline constexpr Text AbilityId = "ability_id";
inline constexpr Text BossId = "boss_id";
inline constexpr Text EnemyId = "enemy_id";
} // namespace QuestEventsConstants

namespace ProgressionEventsConstants {
inline constexpr Text AmbitionUnlocked = "ambition_unlocked";
inline constexpr Text AmbitionIndex = "ambition_idx";
inline constexpr Text Hero = "hero";
// An event's name, not to be confused with the shorter "hero" above it: both are plain text to the
// compiler.
inline constexpr Text HeroUnlocked = "hero_unlocked";
inline constexpr Text UltimateUnlocked = "ultimate_unlocked";
inline constexpr Text SkinUnlocked = "skin_unlocked";
inline constexpr Text SkinId = "skin_id";
inline constexpr Text MetaUpgradeUnlocked = "meta_upgrade_unlocked";
inline constexpr Text MetaUpgradeLevel = "meta_upgrade_leve";
inline constexpr Text UpgradeUnlocked = "upgrade_unlocked";
inline constexpr Text UpgradeId = "upgrade_id";
inline constexpr Text UnlockedChest = "unlcoked_chest";
inline constexpr Text ChestRewardReceived = "reward_received_chest";
// A different name from Iap::IapProductBought at the end of this file. A purchase sent under one
// is not found under the other.
inline constexpr Text ProductBought = "product_bought";
inline constexpr Text Currency = "currency";
inline constexpr Text Price = "price";
} // namespace ProgressionEventsConstants

namespace RateUsEventsConstants {
inline constexpr Text RateUsShow = "rate_us_show";
inline constexpr Text RateUsRated = "rate_us_rated";
inline constexpr Text RateUsCanceled = "rate_us_canceled";
inline constexpr Text ImpressionNumber = "impression_number";
inline constexpr Text Rate = "rate";
} // namespace RateUsEventsConstants

namespace StockpileEventsConstants {
inline constexpr Text StockpileCollected = "stockpile_collected";
inline constexpr Text StockpileCapacityUpgraded = "stockpile_capacity_upgraded";
inline constexpr Text StockpileGainUpgraded = "stockpile_gain_upgraded";
} // namespace StockpileEventsConstants

namespace PerformanceEventsConstants {
inline constexpr Text Performance = "performance";
// Mean, highest and lowest have a key each, so a short drop still shows in min_fps when the mean
// looks good.
inline constexpr Text MeanFps = "mean_fps";
inline constexpr Text MaxFps = "max_fps";
inline constexpr Text MinFps = "min_fps";
inline constexpr Text Vfx = "vfx";
inline constexpr Text Corpses = "corpses";
inline constexpr Text DamageNumbers = "damage_numbers";
inline constexpr Text SystemMemory = "system_memory";
inline constexpr Text GraphicsMemory = "graphics_memory";
} // namespace PerformanceEventsConstants

namespace DailyRewardEventConstants {
inline constexpr Text DailyReward = "daily_reward";
inline constexpr Text Day = "day";
inline constexpr Text ClaimedWithAds = "claimed_with_ads";
} // namespace DailyRewardEventConstants

namespace RouletteEventsConstants {
inline constexpr Text KeyRoulette = "key_roulette";
inline constexpr Text RouletteNum = "roulette_num";
} // namespace RouletteEventsConstants

namespace TutorialEventsConstants {
inline constexpr Text Tutorial = "tutorial";
inline constexpr Text CurrentStep = "current_step";
} // namespace TutorialEventsConstants

namespace ComicEventsConstants {
inline constexpr Text ComicShowed = "comic_showed";
inline constexpr Text ComicSkipped = "comic_skipped";
// Reward comics have their own pair of names, so comic_showed and comic_skipped do not count them.
inline constexpr Text RewardComicShow = "reward_comic_show";
inline constexpr Text RewardComicSkipped = "reward_comic_skipped";
} // namespace ComicEventsConstants

namespace RewardEventsConstants {
// Rewarded ads and interstitials are told apart by the event's name, with no need to look into its
// properties.
inline constexpr Text AdRewardShow = "ad_reward_show";
inline constexpr Text AdInterShow = "ad_inter_show";
} // namespace RewardEventsConstants

namespace NotificationEventsConstants {
inline constexpr Text NotificationOpened = "notification_opened";
} // namespace NotificationEventsConstants

namespace SessionStartEventsConstants {
inline constexpr Text SessionStart = "session_start";
} // namespace SessionStartEventsConstants

namespace InstalledAppEventsConstants {
inline constexpr Text BiInstall = "bi_install";
inline constexpr Text AppsFlyerDeviceId = "appsflyer_device_id";
} // namespace InstalledAppEventsConstants

namespace AbilityUsageEventsConstants {
inline constexpr Text AbilityDps = "ability_dps";
inline constexpr Text AbilityName = "ability_name";
inline constexpr Text Dps = "dps";
} // namespace AbilityUsageEventsConstants

// The start-up's steps, in their order, each sent once it has finished.
namespace Initialization {
// The steps share the prefix dv_init_, which lets them be picked out together. The last one to
// arrive shows how far a start got: dv_init_storage without dv_init_app_settings points to the
// settings as the step that did not finish. A new step belongs at its place in the order, or that
// reading fails.
inline constexpr Text TollwickSdk = "dv_init_tw_sdk";
inline constexpr Text OnlineServices = "dv_init_online_services";
inline constexpr Text Authentication = "dv_init_authentication";
inline constexpr Text Storage = "dv_init_storage";
inline constexpr Text AppSettings = "dv_init_app_settings";
inline constexpr Text Localization = "dv_init_localization";
inline constexpr Text Ads = "dv_init_ads";
inline constexpr Text Leaderboards = "dv_init_leaderboards";
inline constexpr Text Notifications = "dv_init_notifications";
inline constexpr Text Music = "dv_init_music";
// Closes the sequence, so it marks a start that went through to the end.
inline constexpr Text GameStartup = "dv_init_game_startup";
} // namespace Initialization

namespace Iap {
inline constexpr Text IapProductBought = "iap_product_bought";
} // namespace Iap

} // namespace AnalyticsConstants

} // namespace dravelund
