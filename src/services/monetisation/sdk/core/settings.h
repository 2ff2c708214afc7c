/*
 * Defines the records that configure the monetisation SDK, gathered by value in one asset. Each
 * record pairs plain fields and their defaults with a Describe that binds them to content, and
 * some add small queries over their own fields. No record looks into another one at its side, so a
 * caller that needs both an overall switch in CoreSettings and a provider's flag must combine them
 * itself. Fields that differ between platforms use PlatformSpecificStringSetting in place of a
 * string.
 */
#pragma once

#include "backends/ads/mediation.h"
#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace dravelund::TollwickSDK {

// The SDK's one settings asset and its records. Keys and ids are the deployment's to fill in, and are never logged.

enum class LogLevel { Info, Warning, Error, None };
// The values are separate bits, but the code here compares them whole. A combined value such as 3
// would match neither RewardedVideo (1) nor Interstitial (2).
enum class AdType { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };

// Which modules run. They are read once, as the SDK starts.
struct CoreSettings {
    void Describe(Fields& fields);

    bool IsPrivacyPolicyEnabled = true, IsAttEnabled = true, IsAnalyticsEnabled = true, IsAdvertisingEnabled = true;
    bool UseInAppWebPresenter = true;
    bool IsInAppPurchaseEnabled = false;
};

struct PlatformSpecificStringSetting {
    void Describe(Fields& fields);
    const std::string& CurrentPlatformValue() const { return Android; }

    // The order matters: HessarySettings fills these two by position.
    std::string Ios, Android;
};

struct PrivacyPolicySettings {
    void Describe(Fields& fields);

    Template<> PrivacyPolicyWindowTemplate;
    PlatformSpecificStringSetting PrivacyPolicyLink, TermsLink;
    bool UseAdMobConsentForm = false;
};

struct LoggingSettings {
    void Describe(Fields& fields);
    // A level named in the preferences comes before the authored one.
    LogLevel CurrentLogLevel() const;
    // True at the lowest level only. A stored preference of Info turns it on even where the
    // authored level is Warning.
    bool IsExternalSdkInfoLogEnabled() const { return CurrentLogLevel() == LogLevel::Info; }

    LogLevel ReleaseBuildLogLevel = LogLevel::Warning;
};

struct AnalyticsSettings {
    void Describe(Fields& fields);
    bool IsAnyAnalyticsEnabled() const;

    bool UseLegacyEventSystem = false;
    bool IsFacebookEnabled = false, IsGameAnalyticsEnabled = false, IsAppMetricaEnabled = false,
         IsAppsFlyerEnabled = false, IsFirebaseEnabled = false, IsHessaryEnabled = false;
    // Must stay above zero, as Describe demands.
    float HeartbeatsInterval = 60;
};

struct FacebookSDKSettings {
    void Describe(Fields& fields);

    std::string AppName, AppId, ClientToken;
};

struct GameAnalyticsSettings {
    void Describe(Fields& fields);

    PlatformSpecificStringSetting GameKey, SecretKey;
};

struct AppMetricaSettings {
    void Describe(Fields& fields);

    std::string AppMetricaApiKey;
};

// As with ad types, the record lists the modules one by one and does not merge them into a single
// value.
enum class FirebaseModule { None = 0, Analytics = 1, Crashlytics = 2, RemoteConfig = 4 };

struct FirebaseSettings {
    void Describe(Fields& fields);

    std::vector<FirebaseModule> ActiveModules;
};

struct AppsFlyerSettings {
    void Describe(Fields& fields);

    PlatformSpecificStringSetting DevKey;
    std::string IosAppId;
};

struct HessarySettings {
    static constexpr const char* DefaultServerName = "EU1";

    void Describe(Fields& fields);

    // Both platforms start from the default server, so content needs to give a name only where it
    // differs.
    PlatformSpecificStringSetting ApiKey, ServerName{DefaultServerName, DefaultServerName};
};

struct AdvertisingSettings {
    void Describe(Fields& fields);
    // Tells whether some source of ads is switched on. It considers neither
    // CoreSettings::IsAdvertisingEnabled nor the supported types, so it can be true while
    // SupportedAdModules is empty.
    bool IsAnyAdsEnabled() const { return IsEditorAdsEnabled || IsIronSourceEnabled || IsAppLovinEnabled; }
    // With RewardedVideo and Banner in the list, Interstitial counts 0 and gives false. An empty
    // list disables every type, and a repeated entry does no harm.
    bool IsAdTypeEnabled(AdType adType) const { return std::ranges::count(SupportedAdModules, adType) > 0; }

    bool IsEditorAdsEnabled = false, IsIronSourceEnabled = false, IsAppLovinEnabled = false;
    std::vector<AdType> SupportedAdModules;
    // The game starts without ads when the mediation takes more seconds than this. They join when it answers.
    float StartTimeout = 3;
};

struct AdModuleSettings {
    void Describe(Fields& fields);

    // An entry left at None is not found by a lookup for a real ad type.
    AdType Type = AdType::None;
    PlatformSpecificStringSetting ModuleId;
};

struct AppLovinSdkSettings {
    void Describe(Fields& fields);
    // Null when there is none.
    const AdModuleSettings* GetAdModuleSettingsForAdType(AdType adType) const;
    // Empty when there is none.
    std::string AdUnitId(AdType adType) const;

    std::string SdkKey;
    // Keep one entry for each ad type: the lookup stops at the first match, so a later one is
    // never reached.
    std::vector<AdModuleSettings> AdModulesSettings;
    BannerPosition AppLovinBannerPosition = BannerPosition::BottomCenter;
    Color BannerBackgroundColor;
};

struct AmazonSettings {
    void Describe(Fields& fields);

    PlatformSpecificStringSetting AppId, BannerSlotId, RewardSlotId, InterVideoSlotId, InterStaticSlotId;
};

// The records are members and not pointers, so a reference to one of them is valid only as long as
// this asset is.
class Settings : public Asset {
public:
    // Throws when the asset is missing.
    static Settings& Instance();

    void Describe(Fields& fields) override;

    AssetRef<Sprite> AppIconTexture;
    CoreSettings Core;
    PrivacyPolicySettings PrivacyPolicy;
    LoggingSettings Logging;
    AnalyticsSettings Analytics;
    FacebookSDKSettings Facebook;
    GameAnalyticsSettings GameAnalytics;
    AppMetricaSettings AppMetrica;
    FirebaseSettings Firebase;
    AppsFlyerSettings AppsFlyer;
    HessarySettings Hessary;
    AdvertisingSettings Advertising;
    AppLovinSdkSettings AppLovin;
    AmazonSettings Amazon;
};

} // namespace dravelund::TollwickSDK
