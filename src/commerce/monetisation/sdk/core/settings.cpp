/*
 * Ties each group of the SDK's settings to named fields of one content item, and tells listeners
 * when a switch changes. Settings::Instance loads that item, and the Describe of Settings names
 * the groups, each of which lists its own fields. The change events belong to the application and
 * not to a settings object, so a listener needs no particular instance. The remaining methods
 * answer questions that take more than one field, such as whether an ad type is supported.
 */
#include "commerce/monetisation/sdk/core/settings.h"

#include "engine/base/per_application.h"
#include "engine/scene/template.h"
#include "engine/storage/player_prefs.h"

namespace dravelund::TollwickSDK {

namespace {

// One process-wide event per switch.
template <auto Switch>
Event<bool>& ChangeEvent() {
    // The switch's member pointer serves as a tag. All these events have the type Event<bool>, so
    // without the tag the switches would share a single one.
    return PerApplication<Event<bool>, std::integral_constant<decltype(Switch), Switch>>();
}

} // namespace

// Raises the event only on a real change: false to true raises true, while true to true stays
// silent. The value is stored first, so a handler that reads the setting finds the new one. The
// caller must pass the event that belongs to the switch, as nothing here ties the two together.
void SetSwitch(bool& value, bool to, Event<bool>& changed) {
    if (std::exchange(value, to) != to) changed.Raise(to);
}

// The event is chosen by the member and not by the object, so all instances of CoreSettings share
// it. The same goes for the other switches' events below.
Event<bool>& CoreSettings::OnPrivacyPolicyAvailabilityStatusChanged() {
    return ChangeEvent<&CoreSettings::_isPrivacyPolicyEnabled>();
}
Event<bool>& CoreSettings::OnAttAvailabilityStatusChanged() {
    return ChangeEvent<&CoreSettings::_isAttEnabled>();
}
Event<bool>& CoreSettings::OnAnalyticsModuleAvailabilityStatusChanged() {
    return ChangeEvent<&CoreSettings::_isAnalyticsEnabled>();
}
Event<bool>& CoreSettings::OnAdvertisingModuleAvailabilityStatusChanged() {
    return ChangeEvent<&CoreSettings::_isAdvertisingEnabled>();
}
Event<bool>& CoreSettings::OnUseInAppWebPresenterStatusChanged() {
    return ChangeEvent<&CoreSettings::_useInAppWebPresenter>();
}
Event<bool>& CoreSettings::OnInAppPurchaseAvailabilityStatusChanged() {
    return ChangeEvent<&CoreSettings::_isInAppPurchaseEnabled>();
}

void CoreSettings::Describe(Fields& fields) {
    // Fields gets the member itself, so a value that arrives this way bypasses SetSwitch and
    // raises no change event.
    fields("isPrivacyPolicyEnabled", _isPrivacyPolicyEnabled);
    fields("isAttEnabled", _isAttEnabled);
    fields("isAnalyticsEnabled", _isAnalyticsEnabled);
    fields("isAdvertisingEnabled", _isAdvertisingEnabled);
    fields("useInAppWebPresenter", _useInAppWebPresenter);
    fields("isInAppPurchaseEnabled", _isInAppPurchaseEnabled);
}

// Both strings are described on every platform, so one settings item can serve iOS and Android
// alike.
void PlatformSpecificStringSetting::Describe(Fields& fields) {
    fields("ios", _ios);
    fields("android", _android);
}

void PrivacyPolicySettings::Describe(Fields& fields) {
    // The only field here marked as required; the links may be left out.
    fields("privacyPolicyWindowTemplate", _privacyPolicyWindowTemplate).Required();
    fields("iosPrivacyPolicyLink", _iosPrivacyPolicyLink);
    fields("iosTermsLink", _iosTermsLink);
    fields("androidPrivacyPolicyLink", _androidPrivacyPolicyLink);
    fields("androidTermsLink", _androidTermsLink);
    // The quoted name is separate from the member's spelling, so renaming one does not rename the
    // other.
    fields("useAdMobConsentForm", _useAdMobConsentForn);
}

Event<bool>& PrivacyPolicySettings::OnAdMobAvailabilityStatusChanged() {
    return ChangeEvent<&PrivacyPolicySettings::_useAdMobConsentForn>();
}

void LoggingSettings::Describe(Fields& fields) {
    fields("editorLogLevel", _editorLogLevel);
    fields("debugBuildLogLevel", _debugBuildLogLevel);
    fields("releaseBuildLogLevel", _releaseBuildLogLevel);
    fields("isIosDebugBuildLogsInConsoleEnabled", _isIosDebugBuildLogsInConsoleEnabled);
}

// Logger's constructor calls this once, so a preference changed later does not reach a logger
// already made; SetLogLevel does. Because of that call, loading the settings must not itself write
// through SdkLogger.
LogLevel LoggingSettings::CurrentLogLevel() const {
    // A stored level wins. Text that does not parse as a LogLevel gives the release build's level
    // instead.
    return ParseEnum<LogLevel>(PlayerPrefs::GetString("TollwickSDK.Logging.LogLevel")).value_or(_releaseBuildLogLevel);
}

void AnalyticsSettings::Describe(Fields& fields) {
    fields("useLegacyEventSystem", _useLegacyEventSystem);
    fields("isFacebookEnabled", _isFacebookEnabled);
    fields("isGameAnalyticsEnabled", _isGameAnalyticsEnabled);
    fields("isAppMetricaEnabled", _isAppMetricaEnabled);
    fields("isAppsFlyerEnabled", _isAppsFlyerEnabled);
    fields("isFirebaseEnabled", _isFirebaseEnabled);
    fields("isHessaryEnabled", _isHessaryEnabled);
    // Zero is ruled out here, whereas the advertising startTimeout accepts it.
    fields("heartbeatsInterval", _heartbeatsInterval).Positive();
}

// The legacy event system is not counted, as it is no service of its own. A new service needs its
// switch here as well as in Describe, or it would not count as analytics when it is the only one
// on.
bool AnalyticsSettings::IsAnyAnalyticsEnabled() const {
    return _isFacebookEnabled || _isGameAnalyticsEnabled || _isAppMetricaEnabled || _isAppsFlyerEnabled ||
           _isFirebaseEnabled || _isHessaryEnabled;
}

Event<bool>& AnalyticsSettings::OnAppMetricaAvailabilityValueChange() {
    return ChangeEvent<&AnalyticsSettings::_isAppMetricaEnabled>();
}
Event<bool>& AnalyticsSettings::OnAppsFlyerAvailabilityValueChange() {
    return ChangeEvent<&AnalyticsSettings::_isAppsFlyerEnabled>();
}
Event<bool>& AnalyticsSettings::OnGameAnalyticsAvailabilityValueChange() {
    return ChangeEvent<&AnalyticsSettings::_isGameAnalyticsEnabled>();
}
Event<bool>& AnalyticsSettings::OnFacebookAnalyticsAvailabilityValueChange() {
    return ChangeEvent<&AnalyticsSettings::_isFacebookEnabled>();
}
Event<bool>& AnalyticsSettings::OnFirebaseAvailabilityValueChange() {
    return ChangeEvent<&AnalyticsSettings::_isFirebaseEnabled>();
}
Event<bool>& AnalyticsSettings::OnHessaryAvailabilityValueChange() {
    return ChangeEvent<&AnalyticsSettings::_isHessaryEnabled>();
}

void FacebookSDKSettings::Describe(Fields& fields) {
    fields("appName", _appName);
    fields("appId", _appId);
    fields("clientToken", _clientToken);
}

// Each platform has its own pair of keys, and both pairs are described whichever platform runs.
void GameAnalyticsSettings::Describe(Fields& fields) {
    fields("iosGameAnalyticsGameKey", _iosGameAnalyticsGameKey);
    fields("iosGameAnalyticsSecretKey", _iosGameAnalyticsSecretKey);
    fields("androidGameAnalyticsGameKey", _androidGameAnalyticsGameKey);
    fields("androidGameAnalyticsSecretKey", _androidGameAnalyticsSecretKey);
}

void AppMetricaSettings::Describe(Fields& fields) {
    fields("appMetricaApiKey", _appMetricaApiKey);
}

void FirebaseSettings::Describe(Fields& fields) {
    fields("activeModules", _activeModules);
}

// Tagged with the class, as the event concerns the whole list and not one switch. It is shared by
// all instances.
Event<const std::vector<FirebaseModule>&>& FirebaseSettings::ActiveModulesUpdated() {
    return PerApplication<Event<const std::vector<FirebaseModule>&>, FirebaseSettings>();
}

// Unlike SetSwitch, this raises the event even when the new list equals the old one. Handlers get
// a reference to the stored list, so one that calls this again changes the list under those still
// to run, and one that needs it later should copy it.
void FirebaseSettings::SetActiveModules(std::vector<FirebaseModule> modules) {
    _activeModules = std::move(modules);
    ActiveModulesUpdated().Raise(_activeModules);
}

// The switch is kept with the analytics settings, so the answer comes from the loaded Settings and
// not from this group.
bool FirebaseSettings::IsFirebaseEnabled() {
    return Settings::Instance().Analytics().IsFirebaseEnabled();
}

void AppsFlyerSettings::Describe(Fields& fields) {
    fields("appsFlyerDevKey", _appsFlyerDevKey);
    fields("appsFlyerAndroidDevKey", _appsFlyerAndroidDevKey);
    fields("iosAppId", _iosAppId);
}

void HessarySettings::Describe(Fields& fields) {
    fields("iosApiKey", _iosApiKey);
    fields("androidApiKey", _androidApiKey);
    fields("iosServerName", _iosServerName);
    fields("androidServerName", _adnroidServerName);
}

void AdvertisingSettings::Describe(Fields& fields) {
    fields("isEditorAdsEnabled", _isEditorAdsEnabled);
    fields("isIronSourceEnabled", _isIronSourceEnabled);
    fields("isAppLovinEnabled", _isAppLovinEnabled);
    fields("supportedAdModules", _supportedAdModules);
    fields("startTimeout", StartTimeout).AtLeast(0);
}

void AdModuleSettings::Describe(Fields& fields) {
    fields("adType", _adType);
    // The two names end differently, in ID and Id, so neither can be worked out from the other.
    fields("iosModuleID", _iosModuleID);
    fields("androidModuleId", _androidModuleId);
}

void AppLovinSdkSettings::Describe(Fields& fields) {
    fields("sdkKey", _sdkKey);
    fields("adModulesSettings", _adModulesSettings);
    fields("appLovinBannerPosition", _appLovinBannerPosition);
    fields("bannerBackgroundColor", _bannerBackgroundColor);
}

// Treats the ad types as bit flags and asks for every bit of the wanted one. With supported
// modules of values 1 and 4 the mask is 5: wanting 4 gives 4 and holds, while wanting 6 also gives
// 4 and does not. A value of 0 holds even for an empty list.
bool AdvertisingSettings::IsAdTypeEnabled(AdType adType) const {
    int supported = 0;
    for (const AdType module : _supportedAdModules)
        supported |= static_cast<int>(module);
    const int wanted = static_cast<int>(adType);
    return (supported & wanted) == wanted;
}

// Compares whole values, not bits, so a combined type is found only if an entry has exactly that
// combination. The first match wins. The pointer leads into the stored list and is good only while
// that list is unchanged; null means no entry.
const AdModuleSettings* AppLovinSdkSettings::GetAdModuleSettingsForAdType(AdType adType) const {
    const auto found = std::ranges::find(_adModulesSettings, adType, &AdModuleSettings::Type);
    return found == _adModulesSettings.end() ? nullptr : &*found;
}

// An ad type without an entry gives an empty id, so callers need no null test but must expect an
// empty string.
std::string AppLovinSdkSettings::AdUnitId(AdType adType) const {
    const AdModuleSettings* module = GetAdModuleSettingsForAdType(adType);
    return module ? module->ModuleId() : "";
}

void IronSourceSettings::Describe(Fields& fields) {
    fields("appKey", AppKey);
}

void AdMobSettings::Describe(Fields& fields) {
    fields("appId", AppId);
}

void AmazonSettings::Describe(Fields& fields) {
    fields("appId", _appId);
    fields("bannerSlotId", _bannerSlotId);
    fields("rewardSlotId", _rewardSlotId);
    fields("interVideoSlotId", _interVideoSlotId);
    fields("interStaticSlotId", _interStaticSlotId);
}

// The item must exist under this path: the pointer is dereferenced at once, and callers get a
// reference that cannot report a miss.
Settings& Settings::Instance() {
    return *Content::Load<Settings>("Tollwick/TollwickSDKSettings");
}

// Each group has a name of its own, which keeps equal field names apart: appId occurs in the
// Facebook, AdMob and Amazon groups. A new group must be added here too, or its Describe is not
// reached from Settings.
void Settings::Describe(Fields& fields) {
    fields("appIconTexture", AppIconTexture);
    fields("coreSettings", _coreSettings);
    fields("privacyPolicySettings", _privacyPolicySettings);
    fields("loggingSettings", _loggingSettings);
    fields("analyticsSettings", _analyticsSettings);
    fields("facebookSDKSettings", _facebookSDKSettings);
    fields("gameAnalyticsSettings", _gameAnalyticsSettings);
    fields("appMetricaSettings", _appMetricaSettings);
    fields("firebaseSettings", _firebaseSettings);
    fields("appsFlyerSettings", _appsFlyerSettings);
    fields("hessarySettings", _hessarySettings);
    fields("advertisingSettings", _advertisingSettings);
    fields("ironSourceSettings", _ironSourceSettings);
    fields("appLovinSdkSettings", AppLovin);
    fields("adMobSettings", _adMobSettings);
    fields("amazonSettings", _amazonSettings);
}

} // namespace dravelund::TollwickSDK
