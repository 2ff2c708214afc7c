#pragma once

#include "backends/ads/mediation.h"
#include "commerce/monetisation/sdk/consent/privacy_policy_texts.h"
#include "engine/base/event.h"
#include "engine/base/names.h"
#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <string_view>

namespace dravelund::TollwickSDK {

// The SDK's one settings asset and its records. Keys and ids are the deployment's to fill in, and are never logged.

enum class LogLevel { Info, Warning, Error, None = 255 };
enum class AdType { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };

} // namespace dravelund::TollwickSDK

// None lies beyond the range in which members are looked for by default; content and preferences name it.
template <>
struct dravelund::engine::EnumeratorBounds<dravelund::TollwickSDK::LogLevel> {
    static constexpr int Lowest = 0;
    static constexpr int Highest = 255;
};

namespace dravelund::TollwickSDK {

// Sets a switch, and raises its process-wide event with the new value when that differs from the old one.
void SetSwitch(bool& value, bool to, Event<bool>& changed);

// Which modules run. They are read once, as the SDK starts.
class CoreSettings {
public:
    void Describe(Fields& fields);

    static Event<bool>& OnPrivacyPolicyAvailabilityStatusChanged();
    static Event<bool>& OnAttAvailabilityStatusChanged();
    static Event<bool>& OnAnalyticsModuleAvailabilityStatusChanged();
    static Event<bool>& OnAdvertisingModuleAvailabilityStatusChanged();
    static Event<bool>& OnUseInAppWebPresenterStatusChanged();
    static Event<bool>& OnInAppPurchaseAvailabilityStatusChanged();

    bool IsPrivacyPolicyEnabled() const { return _isPrivacyPolicyEnabled; }
    bool IsAttEnabled() const { return _isAttEnabled; }
    bool IsAnalyticsEnabled() const { return _isAnalyticsEnabled; }
    bool IsAdvertisingEnabled() const { return _isAdvertisingEnabled; }
    bool UseInAppWebPresenter() const { return _useInAppWebPresenter; }
    bool IsInAppPurchaseEnabled() const { return _isInAppPurchaseEnabled; }

    void SetIsPrivacyPolicyEnabled(bool value) {
        SetSwitch(_isPrivacyPolicyEnabled, value, OnPrivacyPolicyAvailabilityStatusChanged());
    }
    void SetIsAttEnabled(bool value) { SetSwitch(_isAttEnabled, value, OnAttAvailabilityStatusChanged()); }
    void SetIsAnalyticsEnabled(bool value) {
        SetSwitch(_isAnalyticsEnabled, value, OnAnalyticsModuleAvailabilityStatusChanged());
    }
    void SetIsAdvertisingEnabled(bool value) {
        SetSwitch(_isAdvertisingEnabled, value, OnAdvertisingModuleAvailabilityStatusChanged());
    }
    void SetUseInAppWebPresenter(bool value) {
        SetSwitch(_useInAppWebPresenter, value, OnUseInAppWebPresenterStatusChanged());
    }
    void SetIsInAppPurchaseEnabled(bool value) {
        SetSwitch(_isInAppPurchaseEnabled, value, OnInAppPurchaseAvailabilityStatusChanged());
    }

private:
    bool _isPrivacyPolicyEnabled = true, _isAttEnabled = true, _isAnalyticsEnabled = true, _isAdvertisingEnabled = true;
    bool _useInAppWebPresenter = true;
    bool _isInAppPurchaseEnabled = false;
};

// A text with a value for each mobile platform. This one counts as Android.
class PlatformSpecificStringSetting {
public:
    PlatformSpecificStringSetting() = default;
    PlatformSpecificStringSetting(std::string ios, std::string android)
        : _ios(std::move(ios)), _android(std::move(android)) {}

    // The text of a platform that has none of its own: nothing.
    static constexpr std::string_view UnsupportedPlatformValue = "";

    void Describe(Fields& fields);
    const std::string& CurrentPlatformValue() const { return _android; }
    void SetCurrentPlatformValue(std::string value) { _android = std::move(value); }

private:
    std::string _ios, _android;
};

class PrivacyPolicySettings {
public:
    void Describe(Fields& fields);

    static Event<bool>& OnAdMobAvailabilityStatusChanged();
    // Whether the ad network's consent form follows the privacy window.
    bool UseAdMobConsentForm() const { return _useAdMobConsentForn; }
    void SetUseAdMobConsentForm(bool value) {
        SetSwitch(_useAdMobConsentForn, value, OnAdMobAvailabilityStatusChanged());
    }

    const Template<>& PrivacyPolicyWindowTemplate() const { return _privacyPolicyWindowTemplate; }
    // The pages of the platform the game runs on, which counts as Android.
    const std::string& PrivacyPolicyLink() const { return _androidPrivacyPolicyLink; }
    const std::string& TermsLink() const { return _androidTermsLink; }
    // Kept with the settings; the window takes its texts from the service locator.
    const TollwickSDK::PrivacyPolicyTexts& PrivacyPolicyTexts() const { return _privacyPolicyTexts; }

private:
    Template<> _privacyPolicyWindowTemplate;
    std::string _iosPrivacyPolicyLink, _iosTermsLink, _androidPrivacyPolicyLink, _androidTermsLink;
    bool _useAdMobConsentForn = false;
    TollwickSDK::PrivacyPolicyTexts _privacyPolicyTexts;
};

class LoggingSettings {
public:
    void Describe(Fields& fields);
    // A level named in the preferences comes before the authored one.
    LogLevel CurrentLogLevel() const;
    bool IsExternalSdkInfoLogEnabled() const { return CurrentLogLevel() == LogLevel::Info; }

private:
    // This program is only ever a release build on a desktop: the editor's, the debug build's and the iOS console's
    // settings are authored with the rest, and nothing reads them.
    LogLevel _editorLogLevel = LogLevel::Info;
    LogLevel _debugBuildLogLevel = LogLevel::Info;
    LogLevel _releaseBuildLogLevel = LogLevel::Warning;
    bool _isIosDebugBuildLogsInConsoleEnabled = false;
};

// The back ends' switches, each with a process-wide event that a setter raises when it changes the value.
class AnalyticsSettings {
public:
    void Describe(Fields& fields);
    bool IsAnyAnalyticsEnabled() const;

    static Event<bool>& OnAppMetricaAvailabilityValueChange();
    static Event<bool>& OnAppsFlyerAvailabilityValueChange();
    static Event<bool>& OnGameAnalyticsAvailabilityValueChange();
    static Event<bool>& OnFacebookAnalyticsAvailabilityValueChange();
    static Event<bool>& OnFirebaseAvailabilityValueChange();
    static Event<bool>& OnHessaryAvailabilityValueChange();

    bool IsFacebookEnabled() const { return _isFacebookEnabled; }
    bool IsGameAnalyticsEnabled() const { return _isGameAnalyticsEnabled; }
    bool IsAppMetricaEnabled() const { return _isAppMetricaEnabled; }
    bool IsAppsFlyerEnabled() const { return _isAppsFlyerEnabled; }
    bool IsFirebaseEnabled() const { return _isFirebaseEnabled; }
    bool IsHessaryEnabled() const { return _isHessaryEnabled; }

    void SetIsFacebookEnabled(bool value) {
        SetSwitch(_isFacebookEnabled, value, OnFacebookAnalyticsAvailabilityValueChange());
    }
    void SetIsGameAnalyticsEnabled(bool value) {
        SetSwitch(_isGameAnalyticsEnabled, value, OnGameAnalyticsAvailabilityValueChange());
    }
    void SetIsAppMetricaEnabled(bool value) {
        SetSwitch(_isAppMetricaEnabled, value, OnAppMetricaAvailabilityValueChange());
    }
    void SetIsAppsFlyerEnabled(bool value) {
        SetSwitch(_isAppsFlyerEnabled, value, OnAppsFlyerAvailabilityValueChange());
    }
    void SetIsFirebaseEnabled(bool value) { SetSwitch(_isFirebaseEnabled, value, OnFirebaseAvailabilityValueChange()); }
    void SetIsHessaryEnabled(bool value) { SetSwitch(_isHessaryEnabled, value, OnHessaryAvailabilityValueChange()); }

    bool UseLegacyEventSystem() const { return _useLegacyEventSystem; }
    float HeartbeatsInterval() const { return _heartbeatsInterval; }
    void SetHeartbeatsInterval(float seconds) { _heartbeatsInterval = seconds; }

private:
    bool _useLegacyEventSystem = false;
    float _heartbeatsInterval = 60;
    bool _isFacebookEnabled = false, _isGameAnalyticsEnabled = false, _isAppMetricaEnabled = false,
         _isAppsFlyerEnabled = false, _isFirebaseEnabled = false, _isHessaryEnabled = false;
};

class FacebookSDKSettings {
public:
    void Describe(Fields& fields);

    const std::string& AppName() const { return _appName; }
    const std::string& AppId() const { return _appId; }
    const std::string& ClientToken() const { return _clientToken; }

private:
    std::string _appName, _appId, _clientToken;
};

class GameAnalyticsSettings {
public:
    void Describe(Fields& fields);

    // This platform's, which counts as Android.
    const std::string& GameKey() const { return _androidGameAnalyticsGameKey; }
    const std::string& SecretKey() const { return _androidGameAnalyticsSecretKey; }

private:
    std::string _iosGameAnalyticsGameKey, _iosGameAnalyticsSecretKey, _androidGameAnalyticsGameKey,
        _androidGameAnalyticsSecretKey;
};

class AppMetricaSettings {
public:
    void Describe(Fields& fields);

    const std::string& AppMetricaApiKey() const { return _appMetricaApiKey; }

private:
    std::string _appMetricaApiKey;
};

enum class FirebaseModule { None = 0, Analytics = 1, Crashlytics = 2, RemoteConfig = 4 };

class FirebaseSettings {
public:
    void Describe(Fields& fields);

    // Raised with the new modules by each change of them.
    static Event<const std::vector<FirebaseModule>&>& ActiveModulesUpdated();
    const std::vector<FirebaseModule>& ActiveModules() const { return _activeModules; }
    // The switch of the asset's analytics settings.
    static bool IsFirebaseEnabled();
    bool IsActive(FirebaseModule module) const { return std::ranges::count(_activeModules, module) > 0; }
    void SetActiveModules(std::vector<FirebaseModule> modules);

private:
    std::vector<FirebaseModule> _activeModules;
};

class AppsFlyerSettings {
public:
    void Describe(Fields& fields);

    // This platform's, which counts as Android.
    const std::string& DevKey() const { return _appsFlyerAndroidDevKey; }
    const std::string& IosAppId() const { return _iosAppId; }

private:
    std::string _appsFlyerDevKey, _appsFlyerAndroidDevKey, _iosAppId;
};

class HessarySettings {
public:
    static constexpr const char* DefaultServerName = "EU1";

    void Describe(Fields& fields);
    // This platform's, which counts as Android.
    const std::string& PlatformApiKey() const { return _androidApiKey; }
    const std::string& PlatformServerName() const { return _adnroidServerName; }

private:
    std::string _iosApiKey, _androidApiKey, _iosServerName = DefaultServerName, _adnroidServerName = DefaultServerName;
};

class AdvertisingSettings {
public:
    void Describe(Fields& fields);
    bool IsAnyAdsEnabled() const { return _isEditorAdsEnabled || _isIronSourceEnabled || _isAppLovinEnabled; }
    // Whether every kind that adType names is among the supported modules.
    bool IsAdTypeEnabled(AdType adType) const;

    bool IsEditorAdsEnabled() const { return _isEditorAdsEnabled; }
    bool IsIronSourceEnabled() const { return _isIronSourceEnabled; }
    bool IsAppLovinEnabled() const { return _isAppLovinEnabled; }
    const std::vector<AdType>& SupportedAdModules() const { return _supportedAdModules; }

    // The game starts without ads when the mediation takes more seconds than this. They join when it answers.
    float StartTimeout = 3;

private:
    bool _isEditorAdsEnabled = false, _isIronSourceEnabled = false, _isAppLovinEnabled = false;
    std::vector<AdType> _supportedAdModules;
};

// The mediation's ad unit for one kind of ad, on each platform.
class AdModuleSettings {
public:
    void Describe(Fields& fields);

    AdType Type() const { return _adType; }
    // The unit this game loads: the Android one.
    const std::string& ModuleId() const { return _androidModuleId; }

private:
    AdType _adType = AdType::None;
    std::string _iosModuleID, _androidModuleId;
};

// The mediation's account and units, and where its banner sits. The account key is a secret: never logged or shown.
class AppLovinSdkSettings {
public:
    void Describe(Fields& fields);
    // Null when there is none.
    const AdModuleSettings* GetAdModuleSettingsForAdType(AdType adType) const;
    // Empty when there is none.
    std::string AdUnitId(AdType adType) const;

    const std::string& SdkKey() const { return _sdkKey; }
    const std::vector<AdModuleSettings>& AdModulesSettings() const { return _adModulesSettings; }
    BannerPosition AppLovinBannerPosition() const { return _appLovinBannerPosition; }
    const Color& BannerBackgroundColor() const { return _bannerBackgroundColor; }

private:
    std::string _sdkKey;
    std::vector<AdModuleSettings> _adModulesSettings;
    BannerPosition _appLovinBannerPosition = BannerPosition::BottomCenter;
    Color _bannerBackgroundColor;
};

// A mediation that the game does not use: its switch is AdvertisingSettings::IsIronSourceEnabled.
struct IronSourceSettings {
    void Describe(Fields& fields);

    PlatformSpecificStringSetting AppKey;
};

// The ad network whose consent form the privacy module shows.
struct AdMobSettings {
    void Describe(Fields& fields);

    PlatformSpecificStringSetting AppId;
};

// The header-bidding library's app and the slot each kind of ad bids for.
class AmazonSettings {
public:
    void Describe(Fields& fields);

    const PlatformSpecificStringSetting& AppId() const { return _appId; }
    const PlatformSpecificStringSetting& BannerSlotId() const { return _bannerSlotId; }
    const PlatformSpecificStringSetting& RewardSlotId() const { return _rewardSlotId; }
    const PlatformSpecificStringSetting& InterVideoSlotId() const { return _interVideoSlotId; }
    const PlatformSpecificStringSetting& InterStaticSlotId() const { return _interStaticSlotId; }

private:
    PlatformSpecificStringSetting _appId, _bannerSlotId, _rewardSlotId, _interVideoSlotId, _interStaticSlotId;
};

class Settings : public Asset {
public:
    // Throws when the asset is missing.
    static Settings& Instance();

    void Describe(Fields& fields) override;

    AssetRef<Sprite> AppIconTexture;
    AppLovinSdkSettings AppLovin;

    CoreSettings& Core() { return _coreSettings; }
    const CoreSettings& Core() const { return _coreSettings; }
    PrivacyPolicySettings& PrivacyPolicy() { return _privacyPolicySettings; }
    const PrivacyPolicySettings& PrivacyPolicy() const { return _privacyPolicySettings; }
    LoggingSettings& Logging() { return _loggingSettings; }
    const LoggingSettings& Logging() const { return _loggingSettings; }
    AnalyticsSettings& Analytics() { return _analyticsSettings; }
    const AnalyticsSettings& Analytics() const { return _analyticsSettings; }
    FacebookSDKSettings& Facebook() { return _facebookSDKSettings; }
    const FacebookSDKSettings& Facebook() const { return _facebookSDKSettings; }
    GameAnalyticsSettings& GameAnalytics() { return _gameAnalyticsSettings; }
    const GameAnalyticsSettings& GameAnalytics() const { return _gameAnalyticsSettings; }
    AppMetricaSettings& AppMetrica() { return _appMetricaSettings; }
    const AppMetricaSettings& AppMetrica() const { return _appMetricaSettings; }
    FirebaseSettings& Firebase() { return _firebaseSettings; }
    const FirebaseSettings& Firebase() const { return _firebaseSettings; }
    AppsFlyerSettings& AppsFlyer() { return _appsFlyerSettings; }
    const AppsFlyerSettings& AppsFlyer() const { return _appsFlyerSettings; }
    HessarySettings& Hessary() { return _hessarySettings; }
    const HessarySettings& Hessary() const { return _hessarySettings; }
    AdvertisingSettings& Advertising() { return _advertisingSettings; }
    const AdvertisingSettings& Advertising() const { return _advertisingSettings; }
    IronSourceSettings& IronSource() { return _ironSourceSettings; }
    const IronSourceSettings& IronSource() const { return _ironSourceSettings; }
    AdMobSettings& AdMob() { return _adMobSettings; }
    const AdMobSettings& AdMob() const { return _adMobSettings; }
    AmazonSettings& Amazon() { return _amazonSettings; }
    const AmazonSettings& Amazon() const { return _amazonSettings; }

private:
    CoreSettings _coreSettings;
    PrivacyPolicySettings _privacyPolicySettings;
    LoggingSettings _loggingSettings;
    AnalyticsSettings _analyticsSettings;
    FacebookSDKSettings _facebookSDKSettings;
    GameAnalyticsSettings _gameAnalyticsSettings;
    AppMetricaSettings _appMetricaSettings;
    FirebaseSettings _firebaseSettings;
    AppsFlyerSettings _appsFlyerSettings;
    HessarySettings _hessarySettings;
    AdvertisingSettings _advertisingSettings;
    IronSourceSettings _ironSourceSettings;
    AdMobSettings _adMobSettings;
    AmazonSettings _amazonSettings;
};

} // namespace dravelund::TollwickSDK
