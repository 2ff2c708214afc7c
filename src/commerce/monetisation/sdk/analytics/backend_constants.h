/*
 * Gathers compile-time names and limits, one struct for each back end, with no state or behaviour.
 * The game adapters read them directly: the product-analytics adapters take their level events
 * from HessaryConstants, while MilestoneAnalyticsGame receives FirebaseConstants or
 * AppsFlyerConstants as its template argument. The strings leave the application as they stand, so
 * changing one changes what the back end receives.
 */
#pragma once

// The names under which the back ends receive what the adapters send them.
namespace dravelund::TollwickSDK {

// The publisher's own product.
struct HessaryConstants {
    static constexpr const char* ServiceName = "Hessary";

    // The four level events serve AppMetricaAnalyticsGame as well as HessaryGame, which inherits
    // them, so a new name here reaches both back ends.
    struct Events {
        static constexpr const char* GameStartLevel = "game_start_level";
        static constexpr const char* GameContinueLevel = "game_continue_level";
        static constexpr const char* GameCompleteLevel = "game_complete_level";
        static constexpr const char* GameFailLevel = "game_fail_level";
        static constexpr const char* Heartbeat = "heartbeat";
        static constexpr const char* TollwickSdkInit = "tw_sdk_init";
        static constexpr const char* CmpChoice = "cmp_choice";
        static constexpr const char* CmpUpdateTryShow = "cmp_update_try_show";
    };

    // LevelProperties writes the level's number and id before the caller's own data, so data under
    // either of these keys is refused there.
    struct Parameters {
        static constexpr const char* LevelNumber = "level_number";
        static constexpr const char* LevelId = "level_id";
        static constexpr const char* Num = "num";
        static constexpr const char* Time = "time";
        static constexpr const char* AdditionalConsents = "addtl_consents";
        static constexpr const char* TcfString = "tcf_string";
    };

    // The keys are all different, so they can share one set of properties; a new key must not
    // repeat one. Letters don't always follow the constant's name: IncomeValues goes out as vg and
    // ExpensesValues as vs.
    struct Heartbeat {
        static constexpr const char* Distance = "d";
        static constexpr const char* TouchTime = "tt";
        static constexpr const char* NonTouchTime = "tnt";
        static constexpr const char* NonGameTime = "tog";
        static constexpr const char* AllTime = "ta";
        static constexpr const char* TouchCount = "tc";
        static constexpr const char* ScreenOrientation = "so";
        static constexpr const char* BatteryLevel = "bl";
        static constexpr const char* BatteryStatus = "bs";
        static constexpr const char* CurrentValues = "vc";
        static constexpr const char* IncomeValues = "vg";
        static constexpr const char* ExpensesValues = "vs";
        static constexpr const char* GameSpecificActions = "va";
    };

    // Of the SDK's own start-up.
    struct InitTime {
        // The keys for the whole SDK start with sdk_init_time and those for a module with
        // init_time, each with a second form ending in _no_user.
        static constexpr const char* TimeSinceStartup = "time_since_startup";
        static constexpr const char* SdkInitTime = "sdk_init_time";
        static constexpr const char* ModulesInfo = "modules_info";
        static constexpr const char* SdkInitTimeNoUser = "sdk_init_time_no_user";
        static constexpr const char* ModuleInitTime = "init_time";
        static constexpr const char* ModuleInitTimeNoUser = "init_time_no_user";
    };
};

// The app-analytics service.
struct FirebaseConstants {
    static constexpr const char* ServiceName = "Firebase";
    // MilestoneAnalyticsGame reports every fifth level up to MaxNotifyLevel, so 20 lets through 5,
    // 10, 15 and 20, while 25 is past the limit.
    static constexpr int MaxNotifyLevel = 20, MaxInterstitialsCount = 15, MaxRewardedVideosCount = 10;

    struct Events {
        static constexpr const char* AdImpression = "ad_impression";
        static constexpr const char* CustomAdImpression = "custom_ad_impression";
        // Used for both campaign back ends, with the level added at the end: level 5 goes out as
        // af_level_achieved5.
        static constexpr const char* LevelAchieved = "af_level_achieved";
        static constexpr const char* AdInterstitial = "af_ad_interstitial";
        static constexpr const char* AdReward = "af_ad_reward";
    };

    struct Parameters {
        static constexpr const char* AdPlatform = "ad_platform";
        static constexpr const char* AdFormat = "ad_format";
        static constexpr const char* AdSource = "ad_source";
        static constexpr const char* AdUnitName = "ad_unit_name";
        static constexpr const char* Currency = "currency";
        static constexpr const char* Value = "value";
    };
};

// The attribution service.
struct AppsFlyerConstants {
    static constexpr const char* ServiceName = "AppsFlyer";
    // MilestoneAnalyticsGame looks MaxNotifyLevel up by name, so a struct passed to it must have
    // one. The value is separate from Firebase's, and changing one leaves the other alone.
    static constexpr int MaxNotifyLevel = 20, MaxInterstitialsCount = 15, MaxRewardedVideosCount = 10;

    // There is no level event here, because the milestone adapter takes that name from
    // FirebaseConstants.
    struct Events {
        static constexpr const char* AdReward = "af_ad_reward";
        static constexpr const char* AdInterstitial = "af_ad_interstitial";
    };
};

} // namespace dravelund::TollwickSDK
