/*
 * Wraps six outside analytics clients as services that share one base, and installs each according
 * to its switch in the settings. An installer binds the service; when the service later reports a
 * successful start, the base hands it the analytics manager's fan-out services, and the back end
 * adds its adapters to those it supports. Events then reach the client through SendEvent, which
 * the back ends convert, redirect or refuse as their client requires. AppsFlyer alone is set up
 * during installation, ahead of its start. Firebase and Facebook report only after waiting for
 * their client, while the others report success at once.
 */
#include "commerce/monetisation/sdk/analytics/analytics_backends.h"
#include "commerce/monetisation/sdk/analytics/facebook_sdk_constants.h"

#include "backends/analytics/analytics_clients.h"
#include "commerce/monetisation/sdk/advertising/ad_analytics_adapters.h"
#include "commerce/monetisation/sdk/analytics/analytics_manager.h"
#include "commerce/monetisation/sdk/analytics/apps_flyer_listener.h"
#include "commerce/monetisation/sdk/analytics/game_analytics.h"
#include "commerce/monetisation/sdk/analytics/heartbeats.h"
#include "commerce/monetisation/sdk/analytics/hessary.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "engine/base/per_application.h"
#include "engine/base/strings.h"
#include "engine/scene/game_object.h"

namespace dravelund::TollwickSDK {

namespace {

// Hessary, AppMetrica, AppsFlyer and GameAnalytics take their logging from this switch; Firebase
// follows the level of the SDK logger instead.
bool IsVerbose() {
    return Settings::Instance().Logging().IsExternalSdkInfoLogEnabled();
}

// What the six have in common: an outside client, and adapters that come only after a successful start.
class Backend : public IAnalytics {
public:
    // The handler stays subscribed through failed starts, so a later success still installs the
    // adapters. It unsubscribes before installing, so a second success does not add them twice.
    Backend(AnalyticsBackend backend, int priority) : _backend(backend), _priority(priority) {
        OnServiceInitialized.Subscribe(this, [this](InitializationStatus status) {
            if (status != InitializationStatus::Success) return;
            OnServiceInitialized.Unsubscribe(this);
            InstallAnalytics();
        });
    }

    int Priority() const override { return _priority; }
    std::string ServiceName() const override { return EnumName(_backend); }

    // A name that is empty or only spaces is dropped without a log entry. The client gets the
    // converted properties, while the logger gets them as the caller passed them.
    void SendEvent(const std::string& eventName, const AnalyticsProperties& properties) override {
        if (Trim(eventName).empty()) return;
        Client().LogEvent(eventName, Converted(properties));
        SdkLogger().LogEvent(ServiceName(), eventName, properties);
    }

protected:
    // Overridden where a client accepts fewer types of value; by default the properties go through
    // unchanged.
    virtual AnalyticsProperties Converted(const AnalyticsProperties& properties) const { return properties; }
    // Each registers this back end's adapters with the fan-out service it is given.
    virtual void InstallAnalyticsAds(IAnalyticsAdsService&) {}
    // These hooks are empty by default, so a back end overrides only the ones it has adapters for.
    virtual void InstallAnalyticsGame(IAnalyticsGameService&) {}
    virtual void InstallAnalyticsUser(IAnalyticsUserService&) {}
    virtual void InstallAnalyticsIap(IAnalyticsInAppPurchasesService&) {}

    IAnalyticsClient& Client() const { return AnalyticsClient(_backend); }

    // The result is dereferenced unchecked, so the service must be bound before a back end reports
    // success.
    template <class Service>
    static Service& FanOut() {
        return *GetServiceLocator().Resolve<Service>();
    }

    // The adapter keeps company with two parties: this back end, to send through, and the game
    // service it is added to.
    template <class Adapter>
    void AddGameAdapter(IAnalyticsGameService& game) {
        game.AddAnalyticsGame(std::make_unique<Adapter>(*this, game));
    }

    // Adds one adapter for the mediations, then one for each kind of ad that is switched on: with
    // only banners and rewarded videos on, that makes three. The game service is resolved only for
    // enabled kinds, and must be bound if there are any.
    template <class Mediations, class Banner, class Inter, class Rewarded>
    void AddCountingAdapters(IAnalyticsAdsService& ads) {
        ads.AddAnalyticsAdMediations(std::make_unique<Mediations>(*this));
        for (const AdType type : AdTypes)
            if (Settings::Instance().Advertising().IsAdTypeEnabled(type))
                ads.AddAnalyticsAds(
                    MakeAnalyticsAdsWithCounters<Banner, Inter, Rewarded>(type, *this, FanOut<IAnalyticsGameService>()),
                    type);
    }

    // Unlike the counting adapters, these are added for every kind in AdTypes, whether or not it
    // is switched on.
    template <class Adapter>
    void AddCampaignAdapters(IAnalyticsAdsService& ads) {
        for (const AdType type : AdTypes)
            ads.AddAnalyticsAds(std::make_unique<Adapter>(ads, *this), type);
    }

private:
    // Once it has started: only the fan-out services that the module has, and purchases only where the game sells.
    void InstallAnalytics() {
        // Without a manager no adapter is added, and since the handler has already unsubscribed, a
        // later success does not try again. The manager must therefore be bound before the back
        // end starts.
        const IAnalyticsManager* manager = GetServiceLocator().Resolve<IAnalyticsManager>();
        if (!manager) return;
        if (auto* ads = manager->AnalyticsAdsService()) InstallAnalyticsAds(*ads);
        if (auto* game = manager->AnalyticsGameService()) InstallAnalyticsGame(*game);
        if (auto* user = manager->AnalyticsUserService()) InstallAnalyticsUser(*user);
        auto* purchases = manager->AnalyticsInAppPurchasesService();
        // The switch for purchases is read once, at this moment; turning it on later adds no
        // adapter.
        if (purchases && Settings::Instance().Core().IsInAppPurchaseEnabled()) InstallAnalyticsIap(*purchases);
    }

    AnalyticsBackend _backend;
    int _priority;
};

// The ends of the int range, so no priority can lie outside them. AppsFlyer at -1 and Hessary at 0
// fall in between, and the three back ends that use Last get no order among themselves from it.
constexpr int First = std::numeric_limits<int>::min(), Last = std::numeric_limits<int>::max();

// Has its own client in Hessary::Instance() and does not go through Client(). It is the one back
// end here that overrides all four adapter hooks.
class HessaryService : public Backend {
public:
    HessaryService() : Backend(AnalyticsBackend::Hessary, 0) {}

    // Replaces the base version: the event is logged first, and the properties are passed on
    // unconverted.
    void SendEvent(const std::string& eventName, const AnalyticsProperties& properties) override {
        SdkLogger().LogEvent(ServiceName(), eventName, properties);
        Hessary::Instance().SendEvent(eventName, properties);
    }

private:
    void Start(bool) override {
        LogInfo("Initialize Hessary");
        const HessarySettings& settings = Settings::Instance().Hessary();
        Hessary& client = Hessary::Instance();
        // The server, logging and privacy flags are set before Init, so that they already hold
        // when the client comes up.
        client.SetServer(settings.PlatformServerName());
        client.EnableLog(IsVerbose());
        client.SetPrivacyRestrictionCoppa(false);
        // The device id comes from the attribution client, so it has to be able to give one by the
        // time this back end starts.
        client.Init(settings.PlatformApiKey(), Attribution().DeviceId());
        Report(true);
    }

    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override {
        AddCountingAdapters<HessaryAdMediations, HessaryBannerAds, HessaryInterAds, HessaryRewardedAds>(ads);
    }
    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        AddGameAdapter<HessaryGame>(game);
        // Heartbeats are registered beside the game adapter, on the same fan-out service.
        game.AddAnalyticsHeartbeat(std::make_unique<HessaryHeartbeats>(*this));
    }
    void InstallAnalyticsUser(IAnalyticsUserService& user) override {
        user.AddAnalyticsUser(std::make_unique<HessaryUser>(*this));
        user.AddAnalyticsConversion(std::make_unique<HessaryConversion>(*this));
    }
    void InstallAnalyticsIap(IAnalyticsInAppPurchasesService& purchases) override {
        purchases.AddAnalyticsInAppPurchases(std::make_unique<HessaryInAppPurchases>(*this));
    }
};

// Adds adapters for ads and game events only; the hooks for users and purchases stay empty. Its
// priority is the lowest value an int can hold.
class AppMetricaAnalyticsService : public Backend {
public:
    AppMetricaAnalyticsService() : Backend(AnalyticsBackend::AppMetrica, First) {}

private:
    void Start(bool) override {
        LogInfo("Initialize AppMetrica");
        // Logging is set before Initialize so that it covers the client's own start. Success is
        // reported straight after the call, with no wait for a result.
        Client().SetOption("logging", IsVerbose());
        Client().Initialize(Settings::Instance().AppMetrica().AppMetricaApiKey());
        Report(true);
    }

    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override {
        AddCountingAdapters<AppMetricaAnalyticsAdMediations, AppMetricaAnalyticsBannerAds, AppMetricaAnalyticsInterAds,
                            AppMetricaAnalyticsRewardedAds>(ads);
    }
    void InstallAnalyticsGame(IAnalyticsGameService& game) override { AddGameAdapter<AppMetricaAnalyticsGame>(game); }
};

// Set up as it is installed, before the privacy window, but it tracks nothing until it is started.
class AppsFlyerAnalyticsService : public Backend {
public:
    AppsFlyerAnalyticsService() : Backend(AnalyticsBackend::AppsFlyer, -1) {}

    // Called once by the installer, right after binding. It needs the settings and a scene that
    // can take a new object, but not the analytics manager.
    void PreInitialize(ServiceLocator& locator) {
        LogInfo("PreInitialize AppsFlyer");
        const Settings& settings = Settings::Instance();
        Client().SetOption("logging", IsVerbose());
        GameObject& object = GameObject::Create("AppsFlyerListener");
        // Keeps the listener alive across scene changes until Start can give it a parent.
        object.DontDestroyOnLoad();
        _listener = Ref(&object.AddComponent<AppsFlyerListener>());
        // Binds the component that already exists, so others resolve this same listener and no
        // second one is made.
        locator.BindInstance<AppsFlyerListener>(*_listener);
        Client().SetOption("appId", settings.AppsFlyer().IosAppId());
        Client().Initialize(settings.AppsFlyer().DevKey());
        // Exactly one of the two options is set: with the AdMob consent form in use it is
        // collectTcfData, and nonGdprUser is left untouched; without the form it is the other way
        // round.
        Client().SetOption(settings.PrivacyPolicy().UseAdMobConsentForm() ? "collectTcfData" : "nonGdprUser", true);
    }

private:
    void Start(bool) override {
        LogInfo("Initialize AppsFlyer (StartSdk)");
        const auto* analytics = GetServiceLocator().Resolve<IAnalyticsManagerSettings>();
        // The listener was created before its parent was looked up, so it is moved now. If the
        // listener, the settings or the parent object is absent, it stays where it is and the
        // start goes on.
        if (_listener && analytics && analytics->ParentSceneObject())
            _listener->GetObject().SetParent(analytics->ParentSceneObject());
        // PreInitialize only configured the client; this call is what begins the tracking.
        Attribution().StartSdk();
        Report(true);
    }

    // Applied by the base SendEvent, so the client receives texts while the logger still sees the
    // original values.
    AnalyticsProperties Converted(const AnalyticsProperties& properties) const override { return AsTexts(properties); }

    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override { AddCampaignAdapters<AppsFlyerAnalyticsAds>(ads); }
    void InstallAnalyticsGame(IAnalyticsGameService& game) override { AddGameAdapter<AppsFlyerAnalyticsGame>(game); }
    void InstallAnalyticsUser(IAnalyticsUserService& user) override {
        // The listener itself is the source of conversion data, so no adapter is made. Nothing is
        // registered if PreInitialize has not created it.
        if (_listener) user.RegisterConversionSource(*_listener);
    }
    void InstallAnalyticsIap(IAnalyticsInAppPurchasesService& purchases) override {
        purchases.AddAnalyticsInAppPurchases(std::make_unique<AppsFlyerAnalyticsInAppPurchases>(*this));
    }

    Ref<AppsFlyerListener> _listener;
};

class FirebaseAnalyticsService : public Backend {
public:
    FirebaseAnalyticsService() : Backend(AnalyticsBackend::Firebase, Last) {}

private:
    // Returns before the outcome is known; the routine reports it later.
    void Start(bool) override {
        LogInfo("Initialize Firebase");
        StartRoutine(CheckDependencies());
    }

    // Waits for the client's answer and reports it either way. A logger level of None logs an
    // error and leaves the client's level alone, but does not count as a failed start.
    Routine CheckDependencies() {
        const bool isAvailable = co_await Client().CheckReady();
        if (!isAvailable)
            LogError("Could not resolve all Firebase dependencies: {0}", "Unavailable");
        else if (SdkLogger().Level() == LogLevel::None)
            LogError("Unsupported LogLevel");
        else
            Client().SetOption("logLevel", SdkLogger().Level());
        // Raised before Report, so those waiting for the dependencies hear of them before the
        // adapters are installed. It is not raised when they are unavailable.
        if (isAvailable) OnFirebaseDependenciesReady().Raise();
        Report(isAvailable);
    }

    // It takes whole numbers, doubles and texts.
    AnalyticsProperties Converted(const AnalyticsProperties& properties) const override {
        // Works on a copy, because the caller's properties are still to be logged. A 64-bit 5 or a
        // double 0.5 stays a number; a value of any other type is replaced by its text.
        AnalyticsProperties converted = properties;
        for (auto& [key, value] : converted)
            if (!value.Is<std::int64_t>() && !value.Is<double>()) value = value.ToString();
        return converted;
    }

    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override { AddCampaignAdapters<FirebaseAnalyticsAds>(ads); }
    void InstallAnalyticsGame(IAnalyticsGameService& game) override { AddGameAdapter<FirebaseAnalyticsGame>(game); }
};

// Takes purchases through an adapter and impressions through the client's own listening; free-form
// events are refused.
class GameAnalyticsService : public Backend {
public:
    GameAnalyticsService() : Backend(AnalyticsBackend::GameAnalytics, Last) {}

    // Logs an error and drops the event, which reaches neither the client nor the event log.
    void SendEvent(const std::string&, const AnalyticsProperties&) override {
        LogError("GameAnalytics event sending not supported");
    }

private:
    void Start(bool) override {
        LogInfo("Initialize GameAnalytics");
        const Settings& settings = Settings::Instance();
        Client().SetOption("logging", IsVerbose());
        // The secret key goes in as an option before Initialize, which takes only the game key.
        Client().SetOption("secretKey", settings.GameAnalytics().SecretKey());
        Client().Initialize(settings.GameAnalytics().GameKey());
        // The client is told which mediation to listen to only after Initialize. The two checks
        // are independent, so with both mediations on both calls are made.
        if (settings.Advertising().IsIronSourceEnabled()) Client().SetOption("listenToImpressions", "IronSource");
        if (settings.Advertising().IsAppLovinEnabled()) Client().SetOption("listenToImpressions", "AppLovin");
        Report(true);
    }

    void InstallAnalyticsIap(IAnalyticsInAppPurchasesService& purchases) override {
        purchases.AddAnalyticsInAppPurchases(std::make_unique<GameAnalyticsInAppPurchases>(*this));
    }
};

// Overrides none of the adapter hooks, so a successful start adds nothing to the fan-out services.
// It is also the only back end that uses the tracking flag given to Start.
class FacebookAnalyticsService : public Backend {
public:
    FacebookAnalyticsService() : Backend(AnalyticsBackend::Facebook, Last) {}

    // Refuses events from callers; activate_app below goes directly to the client and does not
    // pass through here.
    void SendEvent(const std::string&, const AnalyticsProperties&) override {
        LogError("Facebook Analytics event sending not supported");
    }

private:
    void Start(bool isTrackingEnabled) override {
        LogInfo("Initialize Facebook");
        Client().SetOption("clientToken", Settings::Instance().Facebook().ClientToken());
        Client().Initialize(Settings::Instance().Facebook().AppId());
        // The flag is handed to the routine by value, so it outlives this call.
        StartRoutine(Activate(isTrackingEnabled));
    }

    // Sets the data processing options and both tracking options before activate_app is logged, so
    // the first event already falls under them. With tracking refused, both options are set to
    // false and the event is still sent.
    Routine Activate(bool isTrackingEnabled) {
        const bool isReady = co_await Client().CheckReady();
        LogInfo("Enable Facebook Core LDU");
        FacebookSDKConstants::SetDataProcessingOptions(Client());
        Client().SetOption("advertiserTracking", isTrackingEnabled);
        Client().SetOption("advertiserIdCollection", isTrackingEnabled);
        if (isReady)
            Client().LogEvent("activate_app", {});
        else
            LogError("Facebook SDK is not initialized");
        // A client that is not ready is reported as a failure, after its options have been set all
        // the same.
        Report(isReady);
    }
};

// Binds a back end whose switch is on; the back end registers its adapters once it has started. Without the analytics
// settings or the back end's own record there is nothing to start it with.
template <class ServiceSettingsRecord, class Service, bool (AnalyticsSettings::*Switch)() const>
class AbstractAnalyticsInstaller : public IServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::AnalyticsService; }

    // The pointers are tested before IsEnabled, which dereferences the settings. When any test
    // fails nothing is bound and GetService stays null.
    void Install(ServiceLocator& locator) override {
        _analyticsSettings = locator.Resolve<AnalyticsSettings>();
        _serviceSettings = locator.Resolve<ServiceSettingsRecord>();
        if (!_analyticsSettings || !_serviceSettings || !IsEnabled()) return;
        locator.BindSingleton<Service>();
        _service = locator.Resolve<Service>();
    }

protected:
    // Switch is a pointer to a member function fixed by the template, so each installer asks its
    // own question of the shared settings. Call it only once the analytics settings have been
    // resolved.
    bool IsEnabled() const { return (_analyticsSettings->*Switch)(); }
    const ServiceSettingsRecord* ServiceSettings() const { return _serviceSettings; }
    // Null unless it has been bound.
    Service* GetService() const { return _service; }

private:
    // All three are borrowed from the locator and stay null until Install has run.
    const AnalyticsSettings* _analyticsSettings = nullptr;
    const ServiceSettingsRecord* _serviceSettings = nullptr;
    Service* _service = nullptr;
};

using HessaryInstaller =
    AbstractAnalyticsInstaller<HessarySettings, HessaryService, &AnalyticsSettings::IsHessaryEnabled>;
using FirebaseInstaller =
    AbstractAnalyticsInstaller<FirebaseSettings, FirebaseAnalyticsService, &AnalyticsSettings::IsFirebaseEnabled>;
using FacebookInstaller =
    AbstractAnalyticsInstaller<FacebookSDKSettings, FacebookAnalyticsService, &AnalyticsSettings::IsFacebookEnabled>;
using GameAnalyticsInstaller =
    AbstractAnalyticsInstaller<GameAnalyticsSettings, GameAnalyticsService, &AnalyticsSettings::IsGameAnalyticsEnabled>;
// The attribution client is set up as soon as it is bound, before any module starts.
class AppsFlyerInstaller : public AbstractAnalyticsInstaller<AppsFlyerSettings, AppsFlyerAnalyticsService,
                                                             &AnalyticsSettings::IsAppsFlyerEnabled> {
public:
    // The base must run first, as it is what binds the service. With the switch off or the
    // settings absent GetService returns null, and neither the listener nor the client is set up.
    void Install(ServiceLocator& locator) override {
        AbstractAnalyticsInstaller::Install(locator);
        if (AppsFlyerAnalyticsService* service = GetService()) service->PreInitialize(locator);
    }
};
using AppMetricaInstaller =
    AbstractAnalyticsInstaller<AppMetricaSettings, AppMetricaAnalyticsService, &AnalyticsSettings::IsAppMetricaEnabled>;

} // namespace

// The same event is returned on each call, so subscribers and the Firebase back end meet on one
// object. The tag type tells it apart from other events of the same type kept this way.
Event<>& OnFirebaseDependenciesReady() {
    return PerApplication<Event<>, struct FirebaseDependenciesReadyTag>();
}

// This and the functions after it add their installer whatever the settings say; the switch is
// read only when the installer runs.
void HessaryConfiguration(ServiceLocator& locator) {
    locator.AddInstaller(std::make_unique<HessaryInstaller>());
}

void FirebaseAnalyticsConfiguration(ServiceLocator& locator) {
    locator.AddInstaller(std::make_unique<FirebaseInstaller>());
}

void FacebookAnalyticsConfiguration(ServiceLocator& locator) {
    locator.AddInstaller(std::make_unique<FacebookInstaller>());
}

void GameAnalyticsConfiguration(ServiceLocator& locator) {
    locator.AddInstaller(std::make_unique<GameAnalyticsInstaller>());
}

void AppsFlyerAnalyticsConfiguration(ServiceLocator& locator) {
    locator.AddInstaller(std::make_unique<AppsFlyerInstaller>());
}

void AppMetricaAnalyticsConfiguration(ServiceLocator& locator) {
    locator.AddInstaller(std::make_unique<AppMetricaInstaller>());
}

// Adds all six back ends. Their installers share one priority, and the order in which the services
// rank comes from the numbers given to Backend, not from the order of these calls.
void AddAnalyticsInstallers(ServiceLocator& locator) {
    HessaryConfiguration(locator);
    FirebaseAnalyticsConfiguration(locator);
    FacebookAnalyticsConfiguration(locator);
    GameAnalyticsConfiguration(locator);
    AppsFlyerAnalyticsConfiguration(locator);
    AppMetricaAnalyticsConfiguration(locator);
}

} // namespace dravelund::TollwickSDK
