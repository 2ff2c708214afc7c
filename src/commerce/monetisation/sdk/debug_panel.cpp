/*
 * Builds a text report of the SDK's state and puts it on screen anew with each update. Each helper
 * returns one finished block of rich text, drawn from the settings asset, the service locator or a
 * back end, and the panel joins them in a fixed order. Blocks that depend on a service come back
 * empty when it is not bound, so the report grows as the installers bind services.
 */
#include "commerce/monetisation/sdk/debug_panel.h"

#include "backends/ads/header_bidding.h"
#include "backends/analytics/analytics_clients.h"
#include "backends/consent_platform.h"
#include "commerce/monetisation/sdk/advertising/ad_modules.h"
#include "commerce/monetisation/sdk/advertising/amazon_ads_adapter.h"
#include "commerce/monetisation/sdk/advertising/app_lovin_service.h"
#include "commerce/monetisation/sdk/analytics/facebook_sdk_constants.h"
#include "commerce/monetisation/sdk/consent/consent_manager.h"
#include "commerce/monetisation/sdk/core/app_utility.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "engine/scene/template.h"

namespace dravelund::TollwickSDK {

namespace {

// Title "Hessary" with the row "Server", "EU1" gives a gold line "Hessary", then "Server" in mist,
// two spaces and "EU1". The closing newline leaves a blank line before the next block.
std::string Section(const char* title, const AnalyticsProperties& rows) {
    std::string text = Format("<color=gold>{0}</color>\n", title);
    for (const auto& [name, value] : rows)
        text += Format("<color=mist>{0}</color>  {1}\n", name, value);
    return text + '\n';
}

// Tells whether a value is filled in without revealing it, which is enough to spot a forgotten
// one.
const char* Masked(const std::string& secret) {
    return secret.empty() ? "not set" : "set";
}

std::string ConsentSection() {
    const auto* manager = GetServiceLocator().Resolve<IConsentManager>();
    // An empty string drops the whole block, heading included.
    if (!manager) return {};
    return Section("Consent", {{"Mutable", manager->IsUserConsentMutable()},
                               {"Form available", manager->IsConsentFormAvailable()},
                               {"AdMob app id", Settings::Instance().AdMob().AppId.CurrentPlatformValue()},
                               {"Version", manager->PluginVersion()}});
}

// The first block lists the switches as the settings hold them now, not what the back ends report.
// Hessary and Firebase get a block of their own when switched on; AppsFlyer, GameAnalytics and
// Facebook have theirs regardless, so their keys can be checked before they are enabled.
std::string AnalyticsSections(const Settings& settings) {
    const AnalyticsSettings& on = settings.Analytics();
    // Looks at the module list alone, which can name modules while Firebase itself is off; hence
    // the switch is tested before the Firebase block is added.
    const auto isActive = [&](FirebaseModule module) { return settings.Firebase().IsActive(module); };
    std::string text = Section("Analytics", {{"Hessary", on.IsHessaryEnabled()},
                                             {"AppMetrica", on.IsAppMetricaEnabled()},
                                             {"AppsFlyer", on.IsAppsFlyerEnabled()},
                                             {"Firebase", on.IsFirebaseEnabled()},
                                             {"GameAnalytics", on.IsGameAnalyticsEnabled()},
                                             {"Facebook", on.IsFacebookEnabled()},
                                             {"In-app purchases", settings.Core().IsInAppPurchaseEnabled()}});
    if (on.IsHessaryEnabled())
        text += Section("Hessary", {{"API key", settings.Hessary().PlatformApiKey()},
                                    {"Server", settings.Hessary().PlatformServerName()}});
    // The version is asked of the client itself, the key comes from the settings.
    text += Section("AppsFlyer", {{"Version", AnalyticsClient(AnalyticsBackend::AppsFlyer).Version()},
                                  {"Developer key", settings.AppsFlyer().DevKey()}});
    if (on.IsFirebaseEnabled())
        text += Section("Firebase", {{"Crash reporting", isActive(FirebaseModule::Crashlytics)},
                                     {"Remote configuration", isActive(FirebaseModule::RemoteConfig)}});
    text += Section("GameAnalytics", {{"Game key", settings.GameAnalytics().GameKey()},
                                      {"Secret key", Masked(settings.GameAnalytics().SecretKey())}});
    return text +
           Section("Facebook", {{FacebookSDKConstants::AppIdLabel, settings.Facebook().AppId()},
                                {FacebookSDKConstants::ClientTokenLabel, Masked(settings.Facebook().ClientToken())}});
}

// The mediation's own adapters, a row each.
std::string MediationSection() {
    // Resolved by its concrete class, since the list of custom adapters is read from it directly.
    const auto* service = GetServiceLocator().Resolve<AppLovinAdvertisingServiceImplementor>();
    if (!service) return {};
    std::string rows;
    for (const AmazonAdsAdapter* adapter : service->CustomAdapters) {
        // The list may hold empty entries; they get no row. If no row is left, the heading still
        // appears.
        if (!adapter) continue;
        AppLovinAdapterDataPanel row;
        // Name and version belong to the adapter class, not to the instance, so two adapters would
        // give identical rows.
        row.Init(AmazonAdsAdapter::MarketplaceName, AmazonAdsAdapter::PluginVersion);
        rows += row.Text();
    }
    return Format("<color=gold>Mediation</color>\n{0}\n", rows);
}

// Gathers the complaints of every bound advertising service, one to a line. Two services with one
// and two problems give three lines, without saying which service each came from.
std::string IntegrationSection() {
    std::string problems;
    for (const IAdvertisingService* service : GetServiceLocator().ResolveMany<IAdvertisingService>())
        for (const std::string& problem : service->ValidateIntegration())
            problems += problem + '\n';
    // "Complete" means that no problem was reported, which is also the case when no advertising
    // service is bound. It brings its own newline, as the problem lines do, so the spacing after
    // the block stays the same.
    return Format("<color=gold>Integration</color>\n{0}\n", problems.empty() ? "Complete\n" : problems);
}

} // namespace

std::string AmazonSettingsPanel::Text(const AmazonSettings& slots) {
    // The library is asked for its version on the first call and the answer is kept, because the
    // panel calls this on every update.
    if (!_nativeVersion) _nativeVersion = HeaderBidding().Version();
    return Section("Header bidding", {{"Plugin", AmazonAdsAdapter::PluginVersion},
                                      {"Library", *_nativeVersion},
                                      {"App id", slots.AppId().CurrentPlatformValue()},
                                      {"Banner", slots.BannerSlotId().CurrentPlatformValue()},
                                      {"Static interstitial", slots.InterStaticSlotId().CurrentPlatformValue()},
                                      {"Video interstitial", slots.InterVideoSlotId().CurrentPlatformValue()},
                                      {"Rewarded", slots.RewardSlotId().CurrentPlatformValue()}});
}

// Has to come before Text, which prints whatever was last stored here.
void AppLovinAdapterDataPanel::Init(std::string name, std::string version) {
    _name = std::move(name);
    _version = std::move(version);
}

std::string AppLovinAdapterDataPanel::Text() const {
    return Format("<color=mist>{0}</color>  {1}\n", _name, _version);
}

void DebugSettingsPanel::Describe(Fields& fields) {
    // Required because Update writes to it without a null check.
    fields("text", _text).Required();
    fields.Operation("ForceCrash", [] {
        // The utility is looked up when the operation is invoked, not when it is registered, so
        // one bound later is still found. With none bound the operation does nothing.
        if (const auto* utility = GetServiceLocator().Resolve<AppUtility>()) utility->ForceCrash();
    });
}

void DebugSettingsPanel::Update() {
    const Settings& settings = Settings::Instance();
    // Everything is rebuilt rather than patched, so a changed switch or a newly bound service
    // shows at the next update. Missing blocks add nothing and the others close up.
    _text->SetText(ConsentSection() + AnalyticsSections(settings) + _amazonSettingsPanel.Text(settings.Amazon()) +
                   MediationSection() + IntegrationSection());
}

} // namespace dravelund::TollwickSDK
