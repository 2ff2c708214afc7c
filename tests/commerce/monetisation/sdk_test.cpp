/*
 * Exercises the publisher's SDK, from the privacy windows and the start-up to its settings,
 * logging, web page and hang watchdog. Many tests set preferences, settings or a StandIn mode
 * before the launch, because the start-up acts on them, then press through the windows and wait
 * for Tollwick::IsInitialized. The results are read from the analytics records, the log, the
 * visible labels and the services in the locator. Others build a ServiceLocator, Logger or
 * initializer of their own and feed it the small service types declared between the tests. Where
 * one test needs several starts, Restart comes before the arranging.
 */
#include "app/launch.h"
#include "backends/ads/local_mediation.h"
#include "backends/analytics/analytics_clients.h"
#include "backends/consent_platform.h"
#include "backends/web_view.h"
#include "commerce/monetisation/ads/i_ads_service.h"
#include "commerce/monetisation/sdk/advertising/advertising_manager.h"
#include "commerce/monetisation/sdk/analytics/analytics_backends.h"
#include "commerce/monetisation/sdk/analytics/analytics_manager.h"
#include "commerce/monetisation/sdk/analytics/hessary.h"
#include "commerce/monetisation/sdk/analytics/remote_config_defaults.h"
#include "commerce/monetisation/sdk/analytics/user_analytics.h"
#include "commerce/monetisation/sdk/anr/anr_checker.h"
#include "commerce/monetisation/sdk/att/att_module.h"
#include "commerce/monetisation/sdk/consent/consent_manager.h"
#include "commerce/monetisation/sdk/consent/privacy_policy_service.h"
#include "commerce/monetisation/sdk/consent/privacy_policy_texts.h"
#include "commerce/monetisation/sdk/core/app_utility.h"
#include "commerce/monetisation/sdk/core/engine_services.h"
#include "commerce/monetisation/sdk/core/init_observer.h"
#include "commerce/monetisation/sdk/core/installers.h"
#include "commerce/monetisation/sdk/core/logger.h"
#include "commerce/monetisation/sdk/core/screen_utility.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "commerce/monetisation/sdk/core/services_initializer.h"
#include "commerce/monetisation/sdk/core/settings.h"
#include "commerce/monetisation/sdk/core/tollwick.h"
#include "commerce/monetisation/sdk/core/web_presenter.h"
#include "commerce/monetisation/sdk/packages.h"
#include "commerce/monetisation/sdk/tollwick_advertising.h"
#include "commerce/monetisation/sdk/tollwick_privacy_policy.h"
#include "engine/base/live_counts.h"
#include "engine/base/per_application.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/storage/player_prefs.h"
#include "playtest/sight.h"
#include "shell/localisation/localization_map.h"
#include "shell/storage/storage_service.h"
#include "support/publisher_test.h"

#include <fstream>
#include <iterator>
#include <thread>

namespace dravelund {

namespace {

using namespace TollwickSDK;
using testing::Contains;
using testing::HasSubstr;

class Sdk : public PublisherTest {
protected:
    // Leaves the game waiting at its first window. Nothing is pressed, so the test decides how the
    // player answers. The second gives the window time to open and counts as waiting time of the
    // player.
    void LaunchWithoutConsent() {
        LaunchGame("scenes/main_menu");
        RunSeconds(1);
    }

    // Fails with an exception when no description is visible, because at(0) checks the range.
    static std::string Description() {
        return playtest::FindVisible("Description").at(0)->GetComponent<Label>()->Text();
    }
    // Reads the expected wording from the game's own localisation, so a changed text does not
    // break the tests.
    static std::string Text(std::string_view key, std::string_view language = "en") {
        return LocalizationMap::Load(language).GetString(key);
    }
};

TEST_F(Sdk, WithoutAFormOnlyItsOwnWindowIsShown) {
    // Three independent reasons for having no form: the GDPR does not apply, the consent service
    // fails, or the settings switch the form off. Each must lead to the same single window.
    const std::function<void()> reasons[] = {[] { PerApplication<LocalConsentPlatform>().GdprApplies = false; },
                                             [] { StandIn::SetMode("consent", StandInMode::Fail); },
                                             [] { SdkSettings().PrivacyPolicy().SetUseAdMobConsentForm(false); }};
    for (const auto& arrange : reasons) {
        // The order matters. The restart drops what the previous round arranged, the stored answer
        // is deleted because it would carry over into this round, and only then is the new reason
        // put in place.
        Restart();
        PlayerPrefs::DeleteAll();
        arrange();
        LaunchWithoutConsent();
        EXPECT_EQ(Description(), Text("privacy.description"));
        Press("Continue");
        RunUntil(Tollwick::IsInitialized);
        EXPECT_FALSE(TollwickPrivacyPolicy::IsConsentFormAvailable());
        // Without a form, pressing Continue in the SDK's own window already counts as consent for
        // the mediation.
        EXPECT_TRUE(PerApplication<LocalMediation>().Options.HasUserConsent);
    }
}

TEST_F(Sdk, AsksAgainWhenAFormHasBecomeNecessaryAndTimesTheWait) {
    // The player has accepted the plain window earlier but has never answered a form. The window
    // therefore returns with the text about new choices instead of the first-time text.
    PlayerPrefs::SetInt("TollwickGDPR", 1);
    // Half a minute passes before the SDK starts. If the timings ran from the start of the
    // application, this would show up in them as 30 seconds.
    RunSeconds(30);
    LaunchWithoutConsent();
    EXPECT_EQ(Description(), Text("privacy.new_choices"));
    // Together with the second inside LaunchWithoutConsent, the player takes 1 + 4 = 5 seconds,
    // which is the user_gdpr_time expected below.
    RunSeconds(4);
    Press("Continue");
    Press("Consent");
    RunUntil(Tollwick::IsInitialized);
    EXPECT_EQ(PlayerPrefs::GetInt("TollwickTcfGDPR"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Tollwick.Cmp.FormNum"), 2);

    const auto seconds = [&](const char* key) { return std::stof(Values("tw_sdk_init", key).at(0)); };
    EXPECT_NEAR(seconds("modules_info.PrivacyPolicyModule.user_gdpr_time"), 5, 0.2);
    // The time the player needed is left out of this value, so it stays near 0 although the window
    // was open for 5 seconds.
    EXPECT_NEAR(seconds("sdk_init_time_no_user"), 0, 0.3);
    EXPECT_NEAR(seconds("modules_info.AnalyticsModule.Firebase"), 0, 0.1) << "however late the SDK was started";
}

// The first window opens before the game has read its save, let alone selected a language.
TEST_F(Sdk, ThePrivacyWindowSpeaksThePlayersLanguageFromItsFirstShowing) {
    const struct {
        const char* device;
        const char* shown;
    } cases[] = {{"es", "es"}, {"fr", "en"}};
    // Spanish has texts of its own and is shown as such. French falls back to English.
    for (const auto& [device, shown] : cases) {
        // The device language is set before the restart, so that the new application starts with
        // it.
        TestCulture.TwoLetterISOLanguageName = device;
        Restart();
        PlayerPrefs::DeleteAll();
        // The save is deleted as well as the preferences, because a language stored there would
        // win over the device.
        std::filesystem::remove(StorageService::GetSavePath());
        LaunchWithoutConsent();
        EXPECT_TRUE(Shows(Text("privacy.header", shown))) << device;
        EXPECT_TRUE(Shows(Text("privacy.accept", shown))) << device;
        EXPECT_EQ(Description(), Text("privacy.with_choices", shown)) << device;
    }

    // The last round ran with a French device, so the button on screen has the English text.
    Press(Text("privacy.accept", "en"));
    Press("Consent");
    RunUntil(Tollwick::IsInitialized);
    // The device is still set to French. Spanish on the next start can therefore come only from
    // the save.
    Resolve<IStorageService>().LocalizationData().SetSelectedTwoLetterISOLanguageName("es");
    Resolve<IStorageService>().SaveAll();
    Restart();
    // Taking back the stored answer to the form makes the window open again. The earlier
    // acceptance is still there, so the text is the one about new choices.
    PlayerPrefs::SetInt("TollwickTcfGDPR", 0);
    LaunchWithoutConsent();
    EXPECT_TRUE(Shows(Text("privacy.header", "es"))) << "the saved choice wins over the device";
    EXPECT_EQ(Description(), Text("privacy.new_choices", "es"));
}

TEST_F(Sdk, BlankTextsAreLoggedAndShownAllTheSame) {
    PrivacyPolicyTexts texts;
    // Blank texts are reported but not replaced or dropped: the header stays a single space, and
    // the texts after it keep their places, so "with choices" still lands in its own field.
    texts.FillTexts({" ", "plain", "with choices", "policy", "terms", "", "\n"});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Invalid text! Argument: header"),
                                                   HasSubstr("Invalid text! Argument: acceptButton")));
    EXPECT_EQ(texts.Header, " ");
    EXPECT_EQ(texts.DefaultToTcfDescription, "with choices");
}

TEST_F(Sdk, SwitchesTellOfEachChangeAndOfNoneThatChangesNothing) {
    std::vector<bool> told;
    const Owner listener;
    const auto tell = [&](bool on) { told.push_back(on); };
    // The events belong to the classes and not to one settings object, so it is possible to
    // subscribe before the objects below exist.
    CoreSettings::OnAdvertisingModuleAvailabilityStatusChanged().Subscribe(&listener, tell);
    AnalyticsSettings::OnHessaryAvailabilityValueChange().Subscribe(&listener, tell);
    CoreSettings core;
    // Advertising is already on in new settings, so this call tells nothing. The first false is
    // told and the second is not. Turning on Hessary adds true, which gives the list false, true.
    // AppMetrica raises an event that nobody listens to here.
    core.SetIsAdvertisingEnabled(true);
    core.SetIsAdvertisingEnabled(false);
    core.SetIsAdvertisingEnabled(false);
    AnalyticsSettings analytics;
    analytics.SetIsHessaryEnabled(true);
    analytics.SetIsAppMetricaEnabled(true);
    EXPECT_THAT(told, testing::ElementsAre(false, true));
    EXPECT_TRUE(analytics.IsAnyAnalyticsEnabled());
}

// Each module switch and back-end switch raises its own event, once per change and with the new value, and no other.
TEST_F(Sdk, EverySwitchTellsOfItsOwnChangesAlone) {
    CoreSettings core;
    AnalyticsSettings analytics;
    // Each row ties a switch to its event, its setter and its getter, so one loop can test them
    // all. The event is a plain function pointer because it is static, while the setter and getter
    // work on the two objects above.
    const struct {
        const char* name;
        Event<bool>& (*changed)();
        std::function<void(bool)> set;
        std::function<bool()> get;
    } switches[] = {
        {"privacy policy", &CoreSettings::OnPrivacyPolicyAvailabilityStatusChanged,
         [&](bool on) { core.SetIsPrivacyPolicyEnabled(on); }, [&] { return core.IsPrivacyPolicyEnabled(); }},
        {"att", &CoreSettings::OnAttAvailabilityStatusChanged, [&](bool on) { core.SetIsAttEnabled(on); },
         [&] { return core.IsAttEnabled(); }},
        {"analytics", &CoreSettings::OnAnalyticsModuleAvailabilityStatusChanged,
         [&](bool on) { core.SetIsAnalyticsEnabled(on); }, [&] { return core.IsAnalyticsEnabled(); }},
        {"advertising", &CoreSettings::OnAdvertisingModuleAvailabilityStatusChanged,
         [&](bool on) { core.SetIsAdvertisingEnabled(on); }, [&] { return core.IsAdvertisingEnabled(); }},
        {"web presenter", &CoreSettings::OnUseInAppWebPresenterStatusChanged,
         [&](bool on) { core.SetUseInAppWebPresenter(on); }, [&] { return core.UseInAppWebPresenter(); }},
        {"in-app purchases", &CoreSettings::OnInAppPurchaseAvailabilityStatusChanged,
         [&](bool on) { core.SetIsInAppPurchaseEnabled(on); }, [&] { return core.IsInAppPurchaseEnabled(); }},
        {"social", &AnalyticsSettings::OnFacebookAnalyticsAvailabilityValueChange,
         [&](bool on) { analytics.SetIsFacebookEnabled(on); }, [&] { return analytics.IsFacebookEnabled(); }},
        {"game analytics", &AnalyticsSettings::OnGameAnalyticsAvailabilityValueChange,
         [&](bool on) { analytics.SetIsGameAnalyticsEnabled(on); }, [&] { return analytics.IsGameAnalyticsEnabled(); }},
        {"app metrics", &AnalyticsSettings::OnAppMetricaAvailabilityValueChange,
         [&](bool on) { analytics.SetIsAppMetricaEnabled(on); }, [&] { return analytics.IsAppMetricaEnabled(); }},
        {"attribution", &AnalyticsSettings::OnAppsFlyerAvailabilityValueChange,
         [&](bool on) { analytics.SetIsAppsFlyerEnabled(on); }, [&] { return analytics.IsAppsFlyerEnabled(); }},
        {"app analytics", &AnalyticsSettings::OnFirebaseAvailabilityValueChange,
         [&](bool on) { analytics.SetIsFirebaseEnabled(on); }, [&] { return analytics.IsFirebaseEnabled(); }},
        {"own analytics", &AnalyticsSettings::OnHessaryAvailabilityValueChange,
         [&](bool on) { analytics.SetIsHessaryEnabled(on); }, [&] { return analytics.IsHessaryEnabled(); }},
    };
    std::map<std::string, std::vector<bool>> told;
    const Owner listener;
    for (const auto& entry : switches)
        entry.changed().Subscribe(&listener, [&told, name = entry.name](bool on) { told[name].push_back(on); });
    for (const auto& [name, changed, set, get] : switches) {
        // The starting value is read first because the switches do not share one default. Setting
        // the same value is silent, the opposite value is told, and repeating it is silent again,
        // so exactly one entry is left.
        const bool was = get();
        set(was);
        set(!was);
        set(!was);
        EXPECT_EQ(get(), !was) << name;
        EXPECT_EQ(told[name], std::vector<bool>{!was}) << name;
    }
    EXPECT_EQ(told.size(), std::size(switches)) << "a switch raised another's event";
    // New settings keep their own defaults, whatever was switched on the other object: purchases
    // are off and tracking is on.
    EXPECT_FALSE(CoreSettings().IsInAppPurchaseEnabled());
    EXPECT_TRUE(CoreSettings().IsAttEnabled());
}

TEST_F(Sdk, TheAppAnalyticsModulesTellOfEachNewSet) {
    FirebaseSettings firebase;
    std::vector<std::vector<FirebaseModule>> told;
    const Owner listener;
    FirebaseSettings::ActiveModulesUpdated().Subscribe(
        &listener, [&](const std::vector<FirebaseModule>& modules) { told.push_back(modules); });
    firebase.SetActiveModules({FirebaseModule::Analytics, FirebaseModule::RemoteConfig});
    // An empty set is a change like any other. It is told, and afterwards no module is active.
    firebase.SetActiveModules({});
    EXPECT_THAT(told,
                testing::ElementsAre(testing::ElementsAre(FirebaseModule::Analytics, FirebaseModule::RemoteConfig),
                                     testing::IsEmpty()));
    EXPECT_TRUE(firebase.ActiveModules().empty());
    EXPECT_FALSE(firebase.IsActive(FirebaseModule::RemoteConfig));

    // Whether the service runs at all is the analytics settings' switch.
    for (const bool on : {false, true}) {
        // The module list is empty at this point, and the service still follows the switch in both
        // directions.
        SdkSettings().Analytics().SetIsFirebaseEnabled(on);
        EXPECT_EQ(FirebaseSettings::IsFirebaseEnabled(), on);
    }
}

TEST_F(Sdk, TheLocatorComesWithTheSettingsAndDebugBuildsWithTheirPanel) {
    Launch();
    ServiceLocator& locator = GetServiceLocator();
    // These checks compare addresses. The locator must hand out the very objects that SdkSettings
    // holds, so that a change made through one is seen through the other.
    EXPECT_EQ(locator.Resolve<Settings>(), &SdkSettings());
    EXPECT_EQ(locator.Resolve<IronSourceSettings>(), &SdkSettings().IronSource());
    EXPECT_EQ(locator.Resolve<LoggingSettings>(), &SdkSettings().Logging());
    EXPECT_EQ(locator.Resolve<ILogger>(), &SdkLogger()) << "the SDK's own lines go through the bound logger";
    EXPECT_EQ(Tollwick::Logger(), &SdkLogger());
    // In a build without debugging the panel must not be bound at all, and the rest of the test
    // has nothing to look at.
    if (!DebugInstaller::IsDebugBuild()) {
        EXPECT_EQ(locator.Resolve<TollwickDebug>(), nullptr) << "players never see the panel";
        return;
    }
    ASSERT_NE(locator.Resolve<TollwickDebug>(), nullptr);
    locator.Resolve<TollwickDebug>()->ShowSettingsPanel();
    RunFrames();
    const std::string shown = playtest::FindVisible("Content/Text").at(0)->GetComponent<Label>()->Text();
    // No key or app id was configured, so the panel has to say so.
    EXPECT_THAT(shown, HasSubstr("Secret key</color>  not set"));
    EXPECT_THAT(shown, HasSubstr("Amazon: no app id"));
}

TEST_F(Sdk, OnlyTheReleaseLevelOfTheLoggingSettingsGovernsThisBuild) {
    std::ifstream authored(ContentFolder / "Tollwick/TollwickSDKSettings.yaml");
    std::string settings((std::istreambuf_iterator<char>(authored)), std::istreambuf_iterator<char>());
    const std::string logging = "loggingSettings: {releaseBuildLogLevel: Warning}";
    // The exact line has to occur in the authored settings, since replace would throw
    // std::out_of_range at a position of npos. Whoever rewords that line in the content has to
    // change it here too.
    ASSERT_NE(settings.find(logging), std::string::npos);
    settings.replace(settings.find(logging), logging.size(),
                     "loggingSettings: {editorLogLevel: Info, debugBuildLogLevel: Info, releaseBuildLogLevel: Error, "
                     "isIosDebugBuildLogsInConsoleEnabled: true}");
    // The altered copy takes the place of the authored settings, and the restart makes the
    // application read it.
    WriteContent("Tollwick/TollwickSDKSettings", settings);
    Restart();
    EXPECT_THAT(Content::Validate(), testing::IsEmpty());
    // All three levels are authored, two of them as Info. Only the release level, Error, may come
    // through, and the iOS option must not open the info log either.
    EXPECT_EQ(SdkSettings().Logging().CurrentLogLevel(), TollwickSDK::LogLevel::Error);
    EXPECT_FALSE(SdkSettings().Logging().IsExternalSdkInfoLogEnabled());
}

// None lies far above the other levels, and is still written and read by its name, in content and preferences.
TEST_F(Sdk, TheLoggingLevelThatWritesNothingGoesByItsName) {
    EXPECT_EQ(static_cast<int>(TollwickSDK::LogLevel::None), 255);
    EXPECT_EQ(EnumName(TollwickSDK::LogLevel::None), "None");
    EXPECT_EQ(ParseEnum<TollwickSDK::LogLevel>("None"), TollwickSDK::LogLevel::None);
    // A level in the preferences goes before the one in the settings.
    PlayerPrefs::SetString("TollwickSDK.Logging.LogLevel", "None");
    EXPECT_EQ(SdkSettings().Logging().CurrentLogLevel(), TollwickSDK::LogLevel::None);
}

// Has no content behind it, so its instance can come only from the defaults in its own fields.
struct Unauthored : SingletonDataAsset<Unauthored> {
    void Describe(Fields& fields) override { fields("limit", Limit); }
    int Limit = 7;
};

TEST_F(Sdk, DataAssetsComeFromTheirAddressOrFromTheirDefaults) {
    EXPECT_EQ(CheckerSettingsSO::Instance().Settings().CheckTimeout, CheckerSettings::CheckTimeoutDefault);
    EXPECT_THAT(RemoteConfigDefaults::Instance().GetDefaults(),
                testing::Contains(testing::Key("interstitial_after_any_ad_seconds")));
    // Both assets above were found at their addresses, so no warning has been written yet. This
    // also makes sure that the warning checked below belongs to Unauthored.
    EXPECT_THAT(Logged(engine::LogLevel::Warning), testing::IsEmpty());

    Types::Add<Unauthored>();
    EXPECT_EQ(Unauthored::Instance().Limit, 7);
    EXPECT_EQ(&Unauthored::Instance(), &Unauthored::Instance());
    // Instance was called three times, but there is one warning: the object built from the
    // defaults is kept and returned again.
    EXPECT_THAT(Logged(engine::LogLevel::Warning),
                testing::ElementsAre(HasSubstr("No instance of Unauthored found, using default values")));

    // The key is given twice with different values. The validation must point at it by file and
    // line instead of silently picking one of them.
    WriteContent("RemoteConfigDefaults",
                 "type: RemoteConfigDefaults\npairs: [{key: a, value: '1'}, {key: a, value: '2'}]");
    Restart();
    EXPECT_THAT(Content::Validate(), Contains(HasSubstr("RemoteConfigDefaults.yaml:1: It repeats a key")));
}

TEST(SdkSettings, AnAdTypeIsEnabledOnlyWhenEveryKindThatItNamesIsSupported) {
    // Ad types are bit flags, and the enum is cast to int and back so that two of them can be
    // joined.
    const auto combined = [](AdType a, AdType b) {
        return static_cast<AdType>(static_cast<int>(a) | static_cast<int>(b));
    };
    AdvertisingSettings settings;
    // Rewarded video and interstitials are supported, banners are not. Asking for rewarded video
    // and interstitial together succeeds, while interstitial and banner together fail although one
    // half is there.
    ReadValue(settings, ParseJson(R"({"supportedAdModules": ["RewardedVideo", "Interstitial"]})"), {.IsSave = true});
    EXPECT_TRUE(settings.IsAdTypeEnabled(AdType::Interstitial));
    EXPECT_FALSE(settings.IsAdTypeEnabled(AdType::Banner));
    EXPECT_TRUE(settings.IsAdTypeEnabled(combined(AdType::RewardedVideo, AdType::Interstitial)));
    EXPECT_FALSE(settings.IsAdTypeEnabled(combined(AdType::Interstitial, AdType::Banner)));
}

TEST_F(Sdk, ValidatingTheIntegrationNamesWhatIsMissingAndNoKey) {
    // "hush" is a marker for a secret value. It counts as a key that is present, and it must not
    // turn up in a warning.
    Configure(SdkSettings().AppLovin, R"({"sdkKey": "hush"})");
    Configure(SdkSettings().Amazon(), R"({"appId": {"android": "hush"}})");
    Launch();
    // The facade writes the problems to the log, while the manager below returns them as a list.
    // Both ways are checked.
    TollwickAdvertising::ValidateIntegration();
    const auto problems = GetServiceLocator().Resolve<AdvertisingManager>()->ValidateIntegration();
    EXPECT_THAT(problems, testing::Not(Contains(HasSubstr("account key"))));
    EXPECT_THAT(problems, Contains("AppLovin: Amazon: no rewarded slot"));
    EXPECT_THAT(problems, testing::Not(Contains(HasSubstr("ad unit")))) << "the content names both";
    EXPECT_THAT(Logged(engine::LogLevel::Warning),
                Contains(HasSubstr("Tollwick:W: AppLovin: Amazon: no rewarded slot")));

    // Without ad modules both supported kinds lose their ad unit, and each is named on its own.
    Configure(SdkSettings().AppLovin, R"({"adModulesSettings": []})");
    EXPECT_THAT(
        GetServiceLocator().Resolve<AdvertisingManager>()->ValidateIntegration(),
        testing::IsSupersetOf({"AppLovin: no ad unit for RewardedVideo", "AppLovin: no ad unit for Interstitial"}));
    for (const auto& entry : Logged(engine::LogLevel::Warning))
        EXPECT_THAT(entry, testing::Not(HasSubstr("hush")));
}

// Registering binds the consent form's manager without making it; the facade hears each close all the same.
TEST_F(Sdk, TheConsentManagerIsMadeOnFirstUseAndEachOfItsClosesReachesTheFacade) {
    // Registers the packages and counts the owners that this creates. The count before is taken
    // after the setting is changed, so only the registration is measured.
    const auto ownersMadeByRegistering = [this](bool useForm) {
        Restart();
        SdkSettings().PrivacyPolicy().SetUseAdMobConsentForm(useForm);
        const std::size_t before = engine::LiveOwnerCount();
        RegisterPackages();
        return engine::LiveOwnerCount() - before;
    };
    // A manager made during registration would add at least one owner when the form is used. Equal
    // numbers show that it was only bound.
    EXPECT_EQ(ownersMadeByRegistering(true), ownersMadeByRegistering(false));

    Restart();
    PlayerPrefs::DeleteAll();
    int closes = 0;
    Owner listener;
    // Subscribed after the restart and before the launch, when no consent manager has been made
    // yet. The facade has to pass the later closes on to this listener.
    TollwickPrivacyPolicy::OnConsentFormClosed().Subscribe(&listener, [&closes] { ++closes; });
    LaunchWithoutConsent();
    Press("Continue");
    Press("Consent");
    RunUntil(Tollwick::IsInitialized);
    // The form shown at the start closes once. The one asked for afterwards brings the number to
    // 2, so the first close did not end the subscription.
    EXPECT_EQ(closes, 1);
    TollwickPrivacyPolicy::ShowUpdateConsentForm();
    // A few frames let the form appear before its button is pressed.
    RunFrames(5);
    Press("Consent");
    EXPECT_EQ(closes, 2);
}

// The facade asks the locator once and keeps what it found, as the advertising and analytics facades do.
TEST_F(Sdk, ThePrivacyFacadeKeepsTheConsentManagerItFoundFirst) {
    // The smallest manager that can be told apart from another: Available differs between the two
    // objects, and Shown counts the requests that reached each one.
    struct FormManager final : IConsentManager {
        explicit FormManager(bool available) : Available(available) {}
        std::string PluginVersion() const override { return ""; }
        bool IsUserConsentRequired() const override { return false; }
        bool IsUserConsentMutable() const override { return false; }
        bool IsConsentFormAvailable() const override { return Available; }
        Routine Initialize() override { co_return; }
        Routine LoadConsentForm() override { co_return; }
        Routine ShowInitialConsentForm() override { co_return; }
        void TryShowUpdateConsentForm() override { ++Shown; }
        void ResetConsentStatus() override {}
        bool Available;
        int Shown = 0;
    };
    // The restart comes first because the facade may already remember a manager, and then the
    // binding below would not be asked.
    Restart();
    FormManager first(true), second(false);
    int asked = 0;
    // The method would give the second manager from the second question on. That one has no form
    // available, so a facade that asked again would answer false on its second call.
    GetServiceLocator().Bind<IConsentManager>()->FromMethod(
        [&]() -> IConsentManager* { return ++asked == 1 ? &first : &second; });

    EXPECT_TRUE(TollwickPrivacyPolicy::IsConsentFormAvailable());
    EXPECT_TRUE(TollwickPrivacyPolicy::IsConsentFormAvailable());
    TollwickPrivacyPolicy::ShowUpdateConsentForm();
    EXPECT_EQ(first.Shown, 1);
    EXPECT_EQ(second.Shown, 0);
    EXPECT_EQ(asked, 1);
}

TEST_F(Sdk, AConsentServiceThatDoesNotAnswerIsLoggedInTheConsentManagersWords) {
    StandIn::SetMode("consent", StandInMode::Fail);
    // The failure is written as an info line. The authored level is Warning, which would keep it
    // out of the log.
    PlayerPrefs::SetString("TollwickSDK.Logging.LogLevel", "Info");
    LaunchWithoutConsent();
    EXPECT_THAT(Logged(engine::LogLevel::Log),
                Contains(HasSubstr("AdMobConsentManager: OnInitializeConsentInfo: Failed withErrorCode: 2 and Message: "
                                   "The consent service did not answer")));
}

TEST_F(Sdk, ThePrivacyLinksAreThoseOfThisPlatform) {
    // The links of both platforms are set to different texts, so a mix-up cannot pass unnoticed.
    Configure(SdkSettings().PrivacyPolicy(),
              R"({"iosPrivacyPolicyLink": "ios/privacy", "androidPrivacyPolicyLink": "android/privacy",
                  "iosTermsLink": "ios/terms", "androidTermsLink": "android/terms"})");
    LaunchWithoutConsent();
    const auto* service = GetServiceLocator().Resolve<IPrivacyPolicyService>();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->PrivacyPolicyLink(), "android/privacy");
    EXPECT_EQ(service->TermsOfUseLink(), "android/terms");
}

TEST_F(Sdk, TheSystemsBrowserServesUnlessTheSettingsAskForTheInAppOne) {
    SdkSettings().Core().SetUseInAppWebPresenter(false);
    LaunchWithoutConsent();
    // The presenter must be the component on the SDK's root object and not a second instance made
    // elsewhere.
    EXPECT_EQ(Tollwick::WebPresenter(), Tollwick::Instance()->GetObject().GetComponent<NativeWebPresenter>().Get());
    // With the system's browser nothing has to be initialised, so the module stays out of the
    // start-up.
    EXPECT_FALSE(Tollwick::ModulesInitializer()->IsModuleInitialized(ModuleType::WebPresenter));
    // The modules time themselves on what the start-up has bound.
    const IInitObserver* timing = GetServiceLocator().Resolve<IInitObserver>();
    ASSERT_NE(timing, nullptr);
    EXPECT_GT(timing->CurrentTime(), 0);
}

TEST_F(Sdk, TheInAppBrowserShowsOnePageAtATimeAndClosesWithItsCloseButton) {
    SdkSettings().Core().SetUseInAppWebPresenter(true);
    // Without the consent form, one press on Continue is enough to finish the start-up.
    SdkSettings().PrivacyPolicy().SetUseAdMobConsentForm(false);
    PlayerPrefs::SetString("TollwickSDK.Logging.LogLevel", "Info");
    LaunchWithoutConsent();
    Press("Continue");
    RunUntil(Tollwick::IsInitialized);
    IWebPresenter* presenter = Tollwick::WebPresenter();
    ASSERT_EQ(presenter, Tollwick::Instance()->GetObject().GetComponent<InAppWebPresenter>().Get());
    EXPECT_TRUE(Tollwick::ModulesInitializer()->IsModuleInitialized(ModuleType::WebPresenter));
    // The page has to begin at the corner 0, 0 and have exactly the given size.
    const auto frameIs = [](Vec2i size) {
        const Rect frame = WebView().Frame();
        return std::tuple(frame.X, frame.Y, frame.Width, frame.Height) ==
               std::tuple(0.0f, 0.0f, float(size.x), float(size.y));
    };
    // The window's own size is remembered because the test changes it and has to put it back.
    const Vec2i window = Screen::WindowSize();

    presenter->Show("https://example.org/privacy");
    // The second call comes while the first page is open. It is turned down with a log line and
    // does not replace the page, so a single close button is found below.
    presenter->Show("https://example.org/terms");
    RunFrames(2);
    const auto closes = playtest::FindVisible("CLOSE");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0]->GetComponent<Label>()->Text(), "CLOSE");
    EXPECT_THAT(Logged(engine::LogLevel::Log),
                Contains(HasSubstr("Can't open url 'https://example.org/terms', cause web view already displayed!")));
    EXPECT_TRUE(frameIs(Screen::Size())) << "the page covers the screen";
    Screen::SetWindowSize(window + Vec2i(20, 10));
    RunFrames(2);
    EXPECT_TRUE(frameIs(Screen::Size())) << "and follows it as it changes";

    Press("CLOSE");
    RunFrames(2);
    EXPECT_FALSE(Shows("CLOSE"));
    // The size is noted while the window is still enlarged. The window then shrinks, and the
    // closed page must keep the old size.
    const Vec2i open = Screen::Size();
    Screen::SetWindowSize(window);
    RunFrames(2);
    EXPECT_TRUE(frameIs(open)) << "a closed page is left alone";
    // The address refused earlier opens now, so closing has really released the presenter.
    presenter->Show("https://example.org/terms");
    RunFrames(2);
    EXPECT_TRUE(Shows("CLOSE"));
}

TEST_F(Sdk, AnUpdateFormAskedForWhileTheConsentIsBeingLookedUpWaitsForThatLookUp) {
    // The consent service answers late, so its look-up is still under way when the update form is
    // asked for.
    StandIn::SetMode("consent", StandInMode::Late);
    PlayerPrefs::SetString("TollwickSDK.Logging.LogLevel", "Info");
    LaunchWithoutConsent();
    TollwickPrivacyPolicy::ShowUpdateConsentForm();
    // Twice the delay leaves room for a second look-up to finish and be logged, if there was one.
    RunSeconds(2 * StandIn::LateSeconds);
    int lookUps = 0;
    for (const std::string& entry : Logged(engine::LogLevel::Log))
        lookUps += static_cast<int>(entry.find("OnInitializeConsentInfo") != std::string::npos);
    EXPECT_EQ(lookUps, 1) << "the consent service was asked twice at once";
}

TEST_F(Sdk, TheAppAnalyticsServiceTellsOnceThatItsDependenciesAreReadyAndNeverWhenTheyAreNot) {
    for (const bool fails : {false, true}) {
        // Each round starts a new application, because the dependencies become ready once per
        // start.
        Restart();
        if (fails) StandIn::SetMode("analytics", StandInMode::Fail);
        int ready = 0;
        Owner listening;
        // The listener has to be in place before the launch, since the event is raised during the
        // start-up.
        OnFirebaseDependenciesReady().Subscribe(&listening, [&] { ++ready; });
        Launch();
        // Another second would reveal a second signal in the good case and a late one in the
        // failing case.
        RunSeconds(1);
        EXPECT_EQ(ready, fails ? 0 : 1) << (fails ? "failing" : "ready");
        TakeErrors();
    }
}

TEST_F(Sdk, TheScreenUtilityIsBoundAtTheStartAndTellsWhatTheSafeAreaLeavesAtEachEdge) {
    Launch();
    // Four different numbers show which edge is which: they are given as left, bottom, right and
    // top, so the top must read 78 and the left 12.
    Screen::SetSafeAreaInsets({12, 34, 56, 78});
    const ScreenUtility* screen = GetServiceLocator().Resolve<ScreenUtility>();
    ASSERT_NE(screen, nullptr);
    const TollwickSDK::Insets insets = screen->GetScreenInsets();
    EXPECT_EQ(std::tuple(insets.Top, insets.Right, insets.Bottom, insets.Left), std::tuple(78, 56, 34, 12));
    EXPECT_EQ(screen->GetScreenScale(), 1);
    // The insets are set on the screen itself and not on the SDK, so they are taken back at the
    // end.
    Screen::SetSafeAreaInsets({0, 0, 0, 0});
}

// The root's own components carry the engine's frames, focus, screen and routines to services that are not objects.
TEST_F(Sdk, TheRootBindsItsEngineServicesToItsOwnComponents) {
    Launch();
    const ServiceLocator& locator = GetServiceLocator();
    auto* engineEvents = locator.Resolve<IEngineEventsDispatcher>();
    auto* routines = locator.Resolve<IRoutineRunner>();
    auto* orientation = locator.Resolve<IScreenOrientationService>();
    ASSERT_TRUE(engineEvents && routines && orientation);
    const GameObject& root = Tollwick::Instance()->GetObject();
    // The locator must give the components that sit on the root, because those are the ones the
    // engine calls.
    EXPECT_EQ(engineEvents, root.GetComponent<EngineEventsDispatcher>().Get());
    EXPECT_EQ(routines, root.GetComponent<RoutineRunner>().Get());
    EXPECT_EQ(orientation, root.GetComponent<ScreenOrientationService>().Get());
    EXPECT_EQ(locator.Resolve<Tollwick>(), Tollwick::Instance().Get());
    EXPECT_NE(locator.Resolve<AppUtility>(), nullptr);
    const MainThreadDispatcher* mainThread = locator.Resolve<MainThreadDispatcher>();
    ASSERT_EQ(mainThread, root.GetComponent<MainThreadDispatcher>().Get());
    std::optional<std::thread::id> handedBack;
    // The callback is enqueued on another thread, and that thread is joined at once. The value can
    // then be read without a race, and it must still be empty because no frame has run.
    std::thread([&] { mainThread->Enqueue([&] { handedBack = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(handedBack, std::nullopt) << "not before the next frame";
    RunFrames(1);
    EXPECT_EQ(handedBack, std::this_thread::get_id()) << "an outside callback runs on the main thread";

    Owner listener;
    int frames = 0;
    // The first value tells the two events apart, true for focus and false for pause. The second
    // is what the event reported.
    std::vector<std::pair<bool, bool>> focus;
    engineEvents->OnUpdate.Subscribe(&listener, [&] { ++frames; });
    engineEvents->OnApplicationFocusChanged.Subscribe(&listener, [&](bool has) { focus.emplace_back(true, has); });
    engineEvents->OnApplicationPauseChanged.Subscribe(&listener,
                                                      [&](bool paused) { focus.emplace_back(false, paused); });
    Application::SetFocus(false);
    RunFrames(3);
    // Three frames are run and two are demanded, which leaves one frame of tolerance.
    EXPECT_GE(frames, 2);
    // Losing the focus is told first as focus false and then as paused true, each exactly once.
    EXPECT_EQ(focus, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
    Application::SetFocus(true);

    std::vector<Vec2i> sizes;
    orientation->OnScreenSizeChanged.Subscribe(&listener, [&](Vec2i size) { sizes.push_back(size); });
    const Vec2i before = Screen::WindowSize();
    Screen::SetWindowSize(before + Vec2i(20, 10));
    RunFrames(2);
    // Two frames pass after the change, but the listener hears of one new size only.
    EXPECT_EQ(sizes, std::vector{Screen::Size()});
    EXPECT_EQ(orientation->ScreenSize(), Screen::Size());
    Screen::SetWindowSize(before);
    RunFrames(1);

    bool ran = false;
    // The flag is passed as a parameter and not captured. The lambda is a temporary that is gone
    // after this statement, and a coroutine resumed in the next frame would reach for captures
    // that no longer exist. The parameter lives in the coroutine itself.
    routines->Run([](bool& done) -> Routine {
        co_await NextFrame();
        done = true;
    }(ran));
    RunFrames(2);
    EXPECT_TRUE(ran);
}

TEST_F(Sdk, StartsWithBackEndsThatFailAndWithAdsOffAndNeverLogsAKey) {
    StandIn::SetMode("analytics", StandInMode::Fail);
    SdkSettings().Core().SetIsAdvertisingEnabled(false);
    Configure(SdkSettings().Hessary(), R"({"androidApiKey": "hush"})");
    Configure(SdkSettings().AppsFlyer(), R"({"appsFlyerAndroidDevKey": "hush"})");
    // The lines checked below are info lines, which the authored Warning level would suppress.
    PlayerPrefs::SetString("TollwickSDK.Logging.LogLevel", "Info");
    Launch();
    EXPECT_THAT(TakeErrors(),
                Contains(HasSubstr("Tollwick:E: Service FirebaseAnalyticsService initialized with status Failed")));
    // One back end failed, and the start is still reported. A failing service must not hold up the
    // others.
    EXPECT_EQ(Count("application_start"), 1);
    // The log may say that a key is set, but must not contain the key. "hush" is looked for in all
    // the info lines at the end.
    EXPECT_THAT(Logged(engine::LogLevel::Log), Contains(HasSubstr("HESSARY api key: set")));
    EXPECT_THAT(
        Logged(engine::LogLevel::Log),
        Contains(HasSubstr("HESSARY library version: " + AnalyticsClient(AnalyticsBackend::Hessary).Version())));
    EXPECT_THAT(Logged(engine::LogLevel::Log), testing::Not(Contains(HasSubstr("hush"))));

    // Neither callback may run when advertising is off, so the caller learns of it only through
    // the logged error.
    Resolve<IAdsService>().ShowReward([] { FAIL(); }, [] { FAIL(); }, "Resurrection");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Advertising not initialised.")));
}

// The virtual destructor allows a Wheel to be destroyed through a pointer to Part, and it makes
// the type polymorphic.
struct Part {
    virtual ~Part() = default;
};
struct Wheel : Part {};
// Bound below but never resolved. Making one fails the test, which is how the laziness of a
// singleton is checked.
struct Unwanted {
    Unwanted() { ADD_FAILURE() << "made without being asked for"; }
};

// Each pair of number and priority is a type of its own, so the locator can recognise an installer
// added twice. When it runs, it appends its number to the bound text and so leaves a trace of the
// order.
template <int Id, InstallerPriority Rank>
struct Installer : IServiceInstaller {
    InstallerPriority Priority() const override { return Rank; }
    void Install(ServiceLocator& locator) override { *locator.Resolve<std::string>() += ToText(Id); }
};

TEST_F(Sdk, TheLocatorBindsOnceStaysLazyAndInstallsInOrder) {
    ServiceLocator locator;
    std::string order;
    // The text is bound by reference to the local variable, so what the installers append can be
    // read here afterwards.
    locator.BindInstance(order);
    locator.BindSingleton<Unwanted>();
    locator.BindSingleton<Wheel>();
    locator.Bind<Part>()->AsTransient<Wheel>();
    // Wheel is already bound, so the second attempt gives no binding and leaves the "already
    // binded" warning.
    EXPECT_EQ(locator.Bind<Wheel>(), nullptr);
    // A transient binding makes a new object at each resolve, so the two addresses differ.
    EXPECT_NE(locator.Resolve<Part>(), locator.Resolve<Part>());
    // Asking for all parts gives the Wheel singleton, because Wheel derives from Part, and then an
    // object from the transient binding.
    EXPECT_THAT(locator.ResolveMany<Part>(), testing::ElementsAre(locator.Resolve<Wheel>(), testing::NotNull()));

    using enum InstallerPriority;
    // Added as 4, 2, 3, 2, 1 and run as 1, 2, 3, 4. Instant goes before Module and Module before
    // Default, while 2 and 3 share a priority and keep the order in which they were added. The
    // second 2 is refused with a warning.
    locator.AddInstaller(std::make_unique<Installer<4, Default>>());
    locator.AddInstaller(std::make_unique<Installer<2, Module>>());
    locator.AddInstaller(std::make_unique<Installer<3, Module>>());
    locator.AddInstaller(std::make_unique<Installer<2, Module>>());
    locator.AddInstaller(std::make_unique<Installer<1, Instant>>());
    locator.ProcessInstallers();
    // Processing again must not run the installers a second time, or the text would grow beyond
    // "1234".
    locator.ProcessInstallers();
    EXPECT_EQ(order, "1234");
    EXPECT_THAT(Logged(engine::LogLevel::Warning),
                testing::ElementsAre(HasSubstr("already binded"), HasSubstr("already added")));
}

// A binding from a method asks it at every resolve, and one without a method resolves to nothing.
TEST_F(Sdk, TheLocatorAsksAMethodBindingAtEveryResolve) {
    ServiceLocator locator;
    Wheel first, second;
    int asked = 0;
    locator.Bind<Wheel>()->FromMethod([&] { return ++asked == 1 ? &first : &second; });
    locator.Bind<Part>()->FromMethod(nullptr);
    EXPECT_EQ(asked, 0) << "a method binding resolved before it was asked";
    EXPECT_EQ(locator.Resolve<Wheel>(), &first);
    EXPECT_EQ(locator.Resolve<Wheel>(), &second);
    EXPECT_EQ(locator.Resolve<Part>(), nullptr);
    // Two resolves of Wheel make two questions, so nothing was kept between them. Resolving Part
    // did not touch this count.
    EXPECT_EQ(asked, 2);
}

// On the desktop the window's focus tells the SDK of the foreground and the background, quietly.
// This platform asks no permission to track, so nothing binds a tracking service.
TEST_F(Sdk, TheTrackingModuleStartedWithoutItsServiceAsksNothingAndEnds) {
    // The test only makes sense without a bound service, so it stops here if there is one.
    ASSERT_EQ(GetServiceLocator().Resolve<IAttService>(), nullptr);
    AttModuleInstaller att;
    const RoutineHandle asking = StartRoutine(att.Initialize());
    // One frame has to be enough, because there is no answer to wait for. A start-up that waits
    // for this module would otherwise stand still.
    RunFrames(1);
    EXPECT_FALSE(asking.IsRunning());
    EXPECT_FALSE(IsTrackingEnabled());
}

TEST_F(Sdk, TheWindowsFocusTurnsTheAppStateWithoutALogLine) {
    Launch();
    // At this level an info line about the app state would be written, so its absence below means
    // something.
    SdkLogger().SetLogLevel(TollwickSDK::LogLevel::Info);
    int turns = 0;
    Owner listener;
    for (Event<>* turn : {&Tollwick::On().OnForeground, &Tollwick::On().OnBackground})
        turn->Subscribe(&listener, [&turns] { ++turns; });
    Application::SetFocus(false);
    Application::SetFocus(true);
    RunFrames(2);
    // One turn to the background and one to the foreground make two. A signal raised twice for one
    // change would show here.
    EXPECT_EQ(turns, 2);
    EXPECT_THAT(Logged(engine::LogLevel::Log), testing::Not(Contains(HasSubstr("App state"))));
}

TEST_F(Sdk, TheLoggerWritesOnlyWhatIsAtItsLevelOrAbove) {
    Logger logger;
    // Logs a text and looks for it in both engine levels. Earlier lines may still be in the log,
    // so each call needs a text that was not used before.
    const auto written = [&](TollwickSDK::LogLevel level, const std::string& text) {
        logger.Log(level, text);
        return testing::Value(Logged(engine::LogLevel::Log), Contains(HasSubstr(text))) ||
               testing::Value(Logged(engine::LogLevel::Warning), Contains(HasSubstr(text)));
    };
    logger.SetLogLevel(TollwickSDK::LogLevel::Warning);
    EXPECT_EQ(logger.Level(), TollwickSDK::LogLevel::Warning);
    EXPECT_FALSE(written(TollwickSDK::LogLevel::Info, "quiet at warning"));
    EXPECT_TRUE(written(TollwickSDK::LogLevel::Warning, "loud at warning"));
    logger.SetLogLevel(TollwickSDK::LogLevel::Info);
    EXPECT_TRUE(written(TollwickSDK::LogLevel::Info, "loud at info"));
    logger.SetLogLevel(TollwickSDK::LogLevel::None);
    // None also silences warnings, which passed at both levels tried before.
    EXPECT_FALSE(written(TollwickSDK::LogLevel::Warning, "quiet at none"));
}

// A list keeps its order and a name given twice, which a map would merge.
TEST_F(Sdk, AnEventGivenAsAListIsLoggedWholeAndOnlyAtTheInfoLevel) {
    Logger logger;
    // "stage" is given twice with different values, and both must reach the log line in their
    // places.
    const AnalyticsParameters parameters{{"stage", 3}, {"hero", "Ashe"}, {"stage", 4}};
    logger.SetLogLevel(TollwickSDK::LogLevel::Warning);
    logger.LogEvent("Hessary", "quiet_event", parameters);
    EXPECT_THAT(Logged(engine::LogLevel::Log), testing::Not(Contains(HasSubstr("quiet_event"))));
    logger.SetLogLevel(TollwickSDK::LogLevel::Info);
    logger.LogEvent("Hessary", "stage_start", parameters);
    EXPECT_THAT(Logged(engine::LogLevel::Log),
                Contains(HasSubstr(R"(Hessary: stage_start [{"stage":3},{"hero":"Ashe"},{"stage":4}])")));
}

// The mediation tab lists each adapter the mediation bids through, with its version.
TEST_F(Sdk, TheDebugPanelsMediationTabHasARowForEachAdapter) {
    Launch();
    // The panel is made straight from its template, so the test also works in a build where the
    // SDK does not bind it.
    Instantiate(LoadTemplate("Tollwick/debug_panel"));
    RunFrames(2);
    // The visible labels are joined into one text, so the check does not depend on which label
    // holds the tab's content.
    std::string shown;
    for (const Ref<Label>& label : playtest::VisibleLabels())
        shown += label->Text();
    EXPECT_THAT(shown, HasSubstr("Mediation</color>\n<color=mist>Amazon Ad Marketplace</color>  1.9.0"));
}

// The panel's crash fails the way a fault in the game does: thrown, then caught and logged by the engine.
TEST_F(Sdk, TheDebugPanelsCrashButtonFailsThroughTheApplicationUtility) {
    Launch();
    Instantiate(LoadTemplate("Tollwick/debug_panel"));
    RunFrames(2);
    // Gives no position if the button cannot be reached, and the ASSERT then stops the test before
    // the position is used.
    const std::optional<Vec2> crash = playtest::FindReachable({"Crash"});
    ASSERT_TRUE(crash);
    // Press and release are sent in separate frames, as a finger on the screen would do it.
    for (const auto action : {platform::PointerAction::Press, platform::PointerAction::Release}) {
        Input::Inject(platform::FingerEvent{.Action = action, .Position = *crash});
        RunFrames(1);
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Forced crash")));
    EXPECT_TRUE(Shows("Crash")) << "the game goes on after it";
}

// Reports its result from within Start, so its initialisation is over as soon as the call returns
// and no frames are needed.
struct Starting : AbstractInitializable {
    explicit Starting(bool succeeds) : Succeeds(succeeds) {}
    std::string ServiceName() const override { return "Starting"; }
    void Start(bool) override { Report(Succeeds); }
    bool Succeeds;
};
// A type of its own lets the test ask for the failed service separately. It is still a Starting,
// so it could also be returned by mistake when Starting is asked for.
struct Failing : Starting {
    Failing() : Starting(false) {}
};

// A service is timed once, under the name it was given, from its start to its first report of how it went.
TEST_F(Sdk, TheStartUpTimingTimesAServiceOnceUnderItsGivenName) {
    // Start does nothing here, so the test alone decides when which status is raised.
    struct Telling : IInitializable {
        std::string ServiceName() const override { return "Telling"; }
        void Start(bool) override {}
    } service;
    InitObserver observer;
    observer.InitStarted();
    observer.SubscribeToInitializer(service, ModuleType::Analytics, "telling_unit");
    // Initialised twice, with None, Success and Failed raised in between and after. All of it must
    // end in a single record named "telling_unit" and not "Telling".
    service.Initialize(false);
    service.OnServiceInitialized.Raise(InitializationStatus::None);
    service.OnServiceInitialized.Raise(InitializationStatus::Success);
    service.Initialize(false);
    service.OnServiceInitialized.Raise(InitializationStatus::Failed);

    std::vector<std::string> names;
    Owner listener;
    // The data arrives once the start-up is declared complete, so the listener is added before
    // InitCompleted. The at() throws if the module has no entry.
    observer.OnInitDataReady.Subscribe(&listener, [&names](const ITollwickInitInfo& info) {
        for (const TimeRecord& record : info.ModuleInfos().at(ModuleType::Analytics).Records)
            names.push_back(record.Name);
    });
    observer.InitCompleted();
    EXPECT_EQ(names, std::vector<std::string>{"telling_unit"});
}

TEST_F(Sdk, AnInitializerGivesOnlyTheServicesThatStarted) {
    Starting good(true);
    Failing bad;
    ServicesInitializer initializer;
    EXPECT_EQ(initializer.GetService<Starting>(), nullptr);
    // The failed service stands first in the list and would also match Starting. That the good one
    // is returned shows that failed services are left out of the search.
    initializer.Initialize({&bad, &good}, false);
    // The initializer counts as done although one of its services failed.
    EXPECT_TRUE(initializer.IsInitialized());
    EXPECT_EQ(initializer.GetService<Starting>(), &good);
    EXPECT_EQ(initializer.GetService<Failing>(), nullptr);
    TakeErrors();
}

// Reports the wanted result at once when started. Fail lets a test report a failure later, after
// the back end was already accepted.
struct StartingBackEnd : IAnalytics {
    explicit StartingBackEnd(bool succeeds) : Succeeds(succeeds) {}
    std::string ServiceName() const override { return "StartingBackEnd"; }
    void SendEvent(const std::string&, const AnalyticsProperties&) override {}
    void Start(bool) override { Report(Succeeds); }
    void Fail() const { Report(false); }
    bool Succeeds;
};
// The locator accepts one binding for each type, so the failing back end needs a type different
// from the good one.
struct FailingBackEnd : StartingBackEnd {
    FailingBackEnd() : StartingBackEnd(false) {}
};

// The analytics manager gives each back end that started under its own type, and forgets one that fails later.
TEST_F(Sdk, TheAnalyticsManagerGivesTheBackEndsThatStarted) {
    StartingBackEnd good(true);
    FailingBackEnd bad;
    ServiceLocator locator;
    // The manager comes from the same locator and finds its back ends there, so both are bound
    // before it is resolved.
    locator.BindInstance(bad);
    locator.BindInstance(good);
    locator.BindSingleton<IAnalyticsManager, AnalyticsManager>();
    IAnalyticsManager& manager = *locator.Resolve<IAnalyticsManager>();
    EXPECT_EQ(manager.AnalyticsUserService(), nullptr) << "no fan-out service is bound here";
    EXPECT_EQ(manager.GetService<StartingBackEnd>(), nullptr);
    manager.Initialize();
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(manager.GetService<StartingBackEnd>(), &good);
    EXPECT_EQ(manager.GetService<FailingBackEnd>(), nullptr);
    // The back end was available until now. The later failure has to remove it, so the manager
    // must keep listening after the start.
    good.Fail();
    EXPECT_EQ(manager.GetService<StartingBackEnd>(), nullptr);
    TakeErrors();
}

// A back end is bound only where the locator holds the analytics settings and the back end's own record.
TEST_F(Sdk, AnAnalyticsBackEndIsInstalledOnlyWithItsSettings) {
    // Each case gets an empty locator, so a binding from one case cannot help the next. The names
    // returned are those of the back ends that were really installed.
    const auto installed = [](const std::function<void(ServiceLocator&)>& bind) {
        ServiceLocator locator;
        bind(locator);
        AddAnalyticsInstallers(locator);
        locator.ProcessInstallers();
        Texts names;
        for (const IAnalytics* service : locator.ResolveMany<IAnalytics>())
            names.push_back(service->ServiceName());
        return names;
    };
    // The switch is on throughout, so an empty result can come only from a missing binding.
    SdkSettings().Analytics().SetIsHessaryEnabled(true);
    EXPECT_EQ(installed([](ServiceLocator&) {}), Texts{});
    EXPECT_EQ(installed([](ServiceLocator& locator) { locator.BindInstance(SdkSettings().Hessary()); }), Texts{});
    // The back end's own record was not enough above. Together with the analytics settings it
    // installs Hessary and no other back end.
    EXPECT_EQ(installed([](ServiceLocator& locator) {
                  locator.BindInstance(SdkSettings().Analytics());
                  locator.BindInstance(SdkSettings().Hessary());
              }),
              Texts{"Hessary"});
}

// Whether the GDPR applies is what the consent platform stored, and nothing before it has said.
TEST_F(Sdk, TheDeviceProfileTakesTheGdprZoneFromTheConsentPlatform) {
    const UserAnalyticsInfo info;
    // No value is different from 0: it means that the platform has not spoken yet, not that the
    // GDPR does not apply.
    EXPECT_EQ(info.IsGdprZone(), std::nullopt);
    PlayerPrefs::SetInt(TcfKeys::GdprApplies, 1);
    // The same object gives the new value, so it is looked up at each call and not kept from the
    // time the object was made.
    EXPECT_EQ(info.IsGdprZone(), 1);
    EXPECT_EQ(info.Properties().At("sdk_version").ToString(), Tollwick::SDK_VERSION);
}

// The native side takes the product's options as JSON; with its log on, each call is written with what it sends.
TEST_F(Sdk, TheOwnAnalyticsClientSendsItsOptionsAndLogsEachCall) {
    Hessary& client = Hessary::Instance();
    EXPECT_EQ(&client, &Hessary::Instance("$default_instance"));
    EXPECT_NE(&client, &Hessary::Instance("second")) << "each name has an instance of its own";
    // The log is on for four calls and off for the last one. The first four must appear with what
    // they send, the last must not.
    client.EnableLog(true);
    client.SetTrackingOptions({{"ip", false}});
    client.SetAbProperties({{"group", "b"}});
    // On the native side this call goes by another name, clearAbProperties, and takes true as its
    // value.
    client.RemoveAbProperties();
    client.SetMinTimeBetweenSessionsMillis(std::int64_t(30000));
    client.EnableLog(false);
    client.SetMinTimeBetweenSessionsMillis(std::int64_t(1));
    const std::vector<std::string> logged = Logged(engine::LogLevel::Log);
    for (const char* line : {R"(HESSARY setTrackingOptions {"ip":false})", R"(HESSARY setAbProperties {"group":"b"})",
                             "HESSARY clearAbProperties true", "HESSARY setMinTimeBetweenSessionsMillis 30000"})
        EXPECT_THAT(logged, Contains(HasSubstr(line)));
    // The value 1 follows the name directly in the searched text, so the logged 30000 cannot match
    // it.
    EXPECT_THAT(logged, testing::Not(Contains(HasSubstr("setMinTimeBetweenSessionsMillis 1"))));
}

TEST_F(Sdk, AStoppedWatchdogNoLongerLogsHangs) {
    // The same times as in the next test, where they are shown to catch a hang. Silence here is
    // therefore due to the stop.
    const AnrChecker checker({.CheckInterval = 10, .CheckTimeout = 40});
    checker.StartChecking();
    checker.StopChecking();
    // Several hangs with a frame after each give a watchdog that was still running more than one
    // chance to write.
    for (int tries = 0; tries < 5; ++tries) {
        checker.GenerateTestAnr();
        RunFrames();
    }
    EXPECT_THAT(Logged(engine::LogLevel::Warning), testing::Not(Contains(HasSubstr("The main thread hung"))));
}

TEST_F(Sdk, TheWatchdogLogsAHangAndLetsTheGameLive) {
    const AnrChecker checker({.CheckInterval = 10, .CheckTimeout = 40});
    checker.StartChecking();
    // A single hang need not be noticed, so up to 50 are tried. The loop ends at the first
    // warning, and the check after it makes sure that the warning is the one about the hang.
    for (int tries = 0; tries < 50 && Logged(engine::LogLevel::Warning).empty(); ++tries) {
        checker.GenerateTestAnr();
        RunFrames();
    }
    EXPECT_THAT(Logged(engine::LogLevel::Warning), Contains(HasSubstr("The main thread hung")));
}

} // namespace

} // namespace dravelund
