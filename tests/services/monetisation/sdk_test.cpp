#include "app/scopes/launch.h"
#include "backends/ads/local_mediation.h"
#include "backends/consent_platform.h"
#include "engine/base/per_application.h"
#include "engine/storage/player_prefs.h"
#include "playtest/sight.h"
#include "services/monetisation/ads/i_ads_service.h"
#include "services/monetisation/sdk/anr/anr_checker.h"
#include "services/monetisation/sdk/consent/privacy_policy_texts.h"
#include "services/monetisation/sdk/core/service_locator.h"
#include "services/monetisation/sdk/core/tollwick.h"
#include "services/monetisation/sdk/tollwick_privacy_policy.h"
#include "support/publisher_test.h"

namespace dravelund {

namespace {

using namespace TollwickSDK;
using testing::Contains;
using testing::HasSubstr;

class Sdk : public PublisherTest {
protected:
    // Leaves the consent window unanswered, so that a test can read it. The second spent here
    // counts as time the player took.
    void LaunchWithoutConsent() {
        LaunchGame("scenes/main_menu");
        RunSeconds(1);
    }

    // Fails by exception when no description is visible, so a missing window cannot pass for an
    // empty text.
    static std::string Description() {
        return playtest::FindVisible("Description").at(0)->GetComponent<Label>()->Text();
    }
};

TEST_F(Sdk, WithoutAFormOnlyItsOwnWindowIsShown) {
    const std::function<void()> reasons[] = {[] { PerApplication<LocalConsentPlatform>().GdprApplies = false; },
                                             [] { StandIn::SetMode("consent", StandInMode::Fail); },
                                             [] { SdkSettings().PrivacyPolicy.UseAdMobConsentForm = false; }};
    for (const auto& arrange : reasons) {
        Restart();
        // The answer given in one round is kept in the preferences. Without this the next round
        // would have nothing to ask.
        PlayerPrefs::DeleteAll();
        arrange();
        LaunchWithoutConsent();
        EXPECT_EQ(Description(), PrivacyPolicyTexts::GetDefaultTexts().DefaultDescription);
        Press("Continue");
        RunUntil(Tollwick::IsInitialized);
        EXPECT_FALSE(TollwickPrivacyPolicy::IsConsentFormAvailable());
        EXPECT_TRUE(PerApplication<LocalMediation>().Options.HasUserConsent);
    }
}

TEST_F(Sdk, AsksAgainWhenAFormHasBecomeNecessaryAndTimesTheWait) {
    // A player who accepted the plain window earlier but has not yet answered the form. The window
    // is shown again, with a text that explains the change.
    PlayerPrefs::SetInt("TollwickGDPR", 1);
    RunSeconds(30);
    LaunchWithoutConsent();
    EXPECT_EQ(Description(), PrivacyPolicyTexts::GetDefaultTexts().DefaultToTcfDescription);
    RunSeconds(4);
    Press("Continue");
    Press("Consent");
    RunUntil(Tollwick::IsInitialized);
    EXPECT_EQ(PlayerPrefs::GetInt("TollwickTcfGDPR"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Tollwick.Cmp.FormNum"), 2);

    const auto seconds = [&](const char* key) { return std::stof(Values("tw_sdk_init", key).at(0)); };
    // One second in LaunchWithoutConsent and four before Continue. The 30 seconds before the
    // launch belong to neither figure.
    EXPECT_NEAR(seconds("modules_info.PrivacyPolicyModule.user_gdpr_time"), 5, 0.2);
    EXPECT_NEAR(seconds("sdk_init_time_no_user"), 0, 0.3);
    EXPECT_NEAR(seconds("modules_info.AnalyticsModule.Firebase"), 0, 0.1) << "however late the SDK was started";
}

TEST_F(Sdk, StartsWithBackEndsThatFailAndWithAdsOffAndNeverLogsAKey) {
    StandIn::SetMode("analytics", StandInMode::Fail);
    SdkSettings().Core.IsAdvertisingEnabled = false;
    // Both keys get the same telling word, so one search of the log covers them.
    SdkSettings().Hessary.ApiKey.Android = SdkSettings().AppsFlyer.DevKey.Android = "hush";
    // Lets the informative lines through. If they were filtered out, the absence of the word would
    // prove nothing.
    PlayerPrefs::SetString("TollwickSDK.Logging.LogLevel", "Info");
    Launch();
    EXPECT_THAT(TakeErrors(),
                Contains(HasSubstr("Tollwick:E: Service FirebaseAnalyticsService initialized with status Failed")));
    EXPECT_EQ(Count("application_start"), 1);
    EXPECT_THAT(Logged(engine::LogLevel::Log), Contains(HasSubstr("HESSARY api key: set")));
    EXPECT_THAT(Logged(engine::LogLevel::Log), testing::Not(Contains(HasSubstr("hush"))));

    // With ads off neither callback may run; the request ends in an error.
    Resolve<IAdsService>().ShowReward([] { FAIL(); }, [] { FAIL(); }, "Resurrection");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Advertising not initialised.")));
}

struct Part {
    virtual ~Part() = default;
};
struct Wheel : Part {};
// Bound in the locator test but not resolved there, so its constructor running at all is a
// failure.
struct Unwanted {
    Unwanted() { ADD_FAILURE() << "made without being asked for"; }
};

template <int Id, InstallerPriority Rank>
struct Installer : IServiceInstaller {
    InstallerPriority Priority() const override { return Rank; }
    // Each installer adds its digit to the string bound in the locator, which turns the order of
    // installing into a text. The template arguments make each pair of number and rank a type of
    // its own.
    void Install(ServiceLocator& locator) override { *locator.Resolve<std::string>() += ToText(Id); }
};

TEST_F(Sdk, TheLocatorBindsOnceStaysLazyAndInstallsInOrder) {
    ServiceLocator locator;
    std::string order;
    locator.BindInstance(order);
    locator.BindSingleton<Unwanted>();
    locator.BindSingleton<Wheel>();
    locator.Bind<Part>()->AsTransient<Wheel>();
    // Wheel is bound already: the second binding is refused with null and a warning, and the first
    // one stands.
    EXPECT_EQ(locator.Bind<Wheel>(), nullptr);
    EXPECT_NE(locator.Resolve<Part>(), locator.Resolve<Part>());
    // Asking for all parts also finds the singleton bound as Wheel, since it derives from Part.
    // The other is a new transient one.
    EXPECT_THAT(locator.ResolveMany<Part>(), testing::ElementsAre(locator.Resolve<Wheel>(), testing::NotNull()));

    using enum InstallerPriority;
    // Added first but installed last: rank decides, and 2 and 3, which share a rank, keep the
    // order they were added in. The repeated 2 is turned away by its type.
    locator.AddInstaller(std::make_unique<Installer<4, Default>>());
    locator.AddInstaller(std::make_unique<Installer<2, Module>>());
    locator.AddInstaller(std::make_unique<Installer<3, Module>>());
    locator.AddInstaller(std::make_unique<Installer<2, Module>>());
    locator.AddInstaller(std::make_unique<Installer<1, Instant>>());
    locator.ProcessInstallers();
    // The second call must find nothing left to do, or the text would grow beyond four digits.
    locator.ProcessInstallers();
    EXPECT_EQ(order, "1234");
    EXPECT_THAT(Logged(engine::LogLevel::Warning),
                testing::ElementsAre(HasSubstr("already binded"), HasSubstr("already added")));
}

TEST_F(Sdk, TheWatchdogLogsAHangAndLetsTheGameLive) {
    const AnrChecker checker({.CheckInterval = 10, .CheckTimeout = 40});
    checker.StartChecking();
    // The watchdog checks at its own pace and may miss a single hang, so hangs are repeated until
    // one is logged, up to 50 times. The frames between them let the main thread answer again.
    for (int tries = 0; tries < 50 && Logged(engine::LogLevel::Warning).empty(); ++tries) {
        checker.GenerateTestAnr();
        RunFrames();
    }
    EXPECT_THAT(Logged(engine::LogLevel::Warning), Contains(HasSubstr("The main thread hung")));
}

} // namespace

} // namespace dravelund
