/*
 * Ties the records of the SDK's settings asset to the keys they are stored under, and answers the
 * few questions that take more than reading a field. Settings::Describe names one key per record,
 * and that record's own Describe names the keys inside it, so the asset is nested in the same way
 * as the structs. Callers start from Settings::Instance() and read the records from there. Rules
 * such as Required or Positive stand beside the key they apply to. The log level also depends on
 * the player preferences.
 */
#include "services/monetisation/sdk/core/settings.h"

#include "engine/scene/template.h"
#include "engine/storage/player_prefs.h"

namespace dravelund::TollwickSDK {

void CoreSettings::Describe(Fields& fields) {
    fields("isPrivacyPolicyEnabled", IsPrivacyPolicyEnabled);
    fields("isAttEnabled", IsAttEnabled);
    fields("isAnalyticsEnabled", IsAnalyticsEnabled);
    fields("isAdvertisingEnabled", IsAdvertisingEnabled);
    fields("useInAppWebPresenter", UseInAppWebPresenter);
    fields("isInAppPurchaseEnabled", IsInAppPurchaseEnabled);
}

void PlatformSpecificStringSetting::Describe(Fields& fields) {
    fields("ios", Ios);
    fields("android", Android);
}

void PrivacyPolicySettings::Describe(Fields& fields) {
    // Required whatever CoreSettings::IsPrivacyPolicyEnabled says, since this record cannot see
    // the core flags.
    fields("privacyPolicyWindowTemplate", PrivacyPolicyWindowTemplate).Required();
    fields("privacyPolicyLink", PrivacyPolicyLink);
    fields("termsLink", TermsLink);
    fields("useAdMobConsentForm", UseAdMobConsentForm);
}

void LoggingSettings::Describe(Fields& fields) {
    fields("releaseBuildLogLevel", ReleaseBuildLogLevel);
}

// Reads the preference on every call and keeps nothing, so a changed preference counts from the
// next call on. Text that ParseEnum cannot turn into a level gives ReleaseBuildLogLevel.
LogLevel LoggingSettings::CurrentLogLevel() const {
    return ParseEnum<LogLevel>(PlayerPrefs::GetString("TollwickSDK.Logging.LogLevel")).value_or(ReleaseBuildLogLevel);
}

void AnalyticsSettings::Describe(Fields& fields) {
    fields("useLegacyEventSystem", UseLegacyEventSystem);
    fields("isFacebookEnabled", IsFacebookEnabled);
    fields("isGameAnalyticsEnabled", IsGameAnalyticsEnabled);
    fields("isAppMetricaEnabled", IsAppMetricaEnabled);
    fields("isAppsFlyerEnabled", IsAppsFlyerEnabled);
    fields("isFirebaseEnabled", IsFirebaseEnabled);
    fields("isHessaryEnabled", IsHessaryEnabled);
    fields("heartbeatsInterval", HeartbeatsInterval).Positive();
}

// Looks only at the six provider flags. UseLegacyEventSystem does not count as a provider, and the
// overall CoreSettings::IsAnalyticsEnabled has to be tested separately. A provider added to this
// record must be added here too.
bool AnalyticsSettings::IsAnyAnalyticsEnabled() const {
    return IsFacebookEnabled || IsGameAnalyticsEnabled || IsAppMetricaEnabled || IsAppsFlyerEnabled ||
           IsFirebaseEnabled || IsHessaryEnabled;
}

void FacebookSDKSettings::Describe(Fields& fields) {
    fields("appName", AppName);
    fields("appId", AppId);
    fields("clientToken", ClientToken);
}

void GameAnalyticsSettings::Describe(Fields& fields) {
    fields("gameKey", GameKey);
    fields("secretKey", SecretKey);
}

void AppMetricaSettings::Describe(Fields& fields) {
    fields("appMetricaApiKey", AppMetricaApiKey);
}

void FirebaseSettings::Describe(Fields& fields) {
    fields("activeModules", ActiveModules);
}

void AppsFlyerSettings::Describe(Fields& fields) {
    fields("devKey", DevKey);
    fields("iosAppId", IosAppId);
}

void HessarySettings::Describe(Fields& fields) {
    fields("apiKey", ApiKey);
    fields("serverName", ServerName);
}

void AdvertisingSettings::Describe(Fields& fields) {
    fields("isEditorAdsEnabled", IsEditorAdsEnabled);
    fields("isIronSourceEnabled", IsIronSourceEnabled);
    fields("isAppLovinEnabled", IsAppLovinEnabled);
    fields("supportedAdModules", SupportedAdModules);
    // Zero is accepted here, unlike for the heartbeat interval, which must be positive.
    fields("startTimeout", StartTimeout).AtLeast(0);
}

void AdModuleSettings::Describe(Fields& fields) {
    fields("adType", Type);
    fields("moduleId", ModuleId);
}

void AppLovinSdkSettings::Describe(Fields& fields) {
    fields("sdkKey", SdkKey);
    fields("adModulesSettings", AdModulesSettings);
    fields("appLovinBannerPosition", AppLovinBannerPosition);
    fields("bannerBackgroundColor", BannerBackgroundColor);
}

// The first entry of the type wins: with Banner "a" before Banner "b", asking for Banner gives
// "a". Asking for None finds an entry whose type was left at its default. The pointer leads into
// AdModulesSettings, so it must not be kept across a change to that vector.
const AdModuleSettings* AppLovinSdkSettings::GetAdModuleSettingsForAdType(AdType adType) const {
    const auto found = std::ranges::find(AdModulesSettings, adType, &AdModuleSettings::Type);
    return found == AdModulesSettings.end() ? nullptr : &*found;
}

// Returns a copy, which stays valid if the module list changes later. An empty result can mean
// that there is no module or that its id was left blank; call GetAdModuleSettingsForAdType to tell
// these apart.
std::string AppLovinSdkSettings::AdUnitId(AdType adType) const {
    const AdModuleSettings* module = GetAdModuleSettingsForAdType(adType);
    return module ? module->ModuleId.CurrentPlatformValue() : "";
}

void AmazonSettings::Describe(Fields& fields) {
    fields("appId", AppId);
    fields("bannerSlotId", BannerSlotId);
    fields("rewardSlotId", RewardSlotId);
    fields("interVideoSlotId", InterVideoSlotId);
    fields("interStaticSlotId", InterStaticSlotId);
}

// The reference is not const, so a caller can change the asset's fields in memory.
Settings& Settings::Instance() {
    return *Content::Load<Settings>("Tollwick/TollwickSDKSettings");
}

void Settings::Describe(Fields& fields) {
    fields("appIconTexture", AppIconTexture);
    fields("coreSettings", Core);
    fields("privacyPolicySettings", PrivacyPolicy);
    fields("loggingSettings", Logging);
    fields("analyticsSettings", Analytics);
    fields("facebookSDKSettings", Facebook);
    fields("gameAnalyticsSettings", GameAnalytics);
    fields("appMetricaSettings", AppMetrica);
    fields("firebaseSettings", Firebase);
    fields("appsFlyerSettings", AppsFlyer);
    fields("hessarySettings", Hessary);
    fields("advertisingSettings", Advertising);
    fields("appLovinSdkSettings", AppLovin);
    fields("amazonSettings", Amazon);
}

} // namespace dravelund::TollwickSDK
