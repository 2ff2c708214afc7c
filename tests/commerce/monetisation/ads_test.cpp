#include "backends/ads/local_mediation.h"
#include "backends/ads/mediation.h"
#include "backends/device_profile.h"
#include "backends/web_view.h"
#include "commerce/monetisation/ads/ad_reward_needed_sender_component.h"
#include "commerce/monetisation/ads/ads_utility.h"
#include "commerce/monetisation/ads/i_ads_service.h"
#include "commerce/monetisation/ads/max_ad.h"
#include "commerce/monetisation/sdk/advertising/ad_analytics.h"
#include "commerce/monetisation/sdk/advertising/ad_analytics_adapters.h"
#include "commerce/monetisation/sdk/advertising/advertising_manager.h"
#include "commerce/monetisation/sdk/advertising/amazon_ads_adapter.h"
#include "commerce/monetisation/sdk/advertising/app_lovin_modules.h"
#include "commerce/monetisation/sdk/analytics/game_analytics.h"
#include "commerce/monetisation/sdk/common_events.h"
#include "commerce/monetisation/sdk/core/routine_utility.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "commerce/monetisation/sdk/tollwick_advertising.h"
#include "commerce/monetisation/sdk/tollwick_privacy_policy.h"
#include "engine/base/per_application.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "engine/storage/player_prefs.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "support/publisher_test.h"

namespace dravelund {

namespace {

using namespace TollwickSDK;
using testing::Contains;
using testing::HasSubstr;

class Ads : public PublisherTest {
protected:
    static IAdsService& Service() { return Resolve<IAdsService>(); }
    static UserData& User() { return Resolve<IStorageService>().User().Data(); }
    // Read from the stored data and not from Results, so a reward that was called back but not
    // recorded shows as a difference between the two.
    static int SavedRewards() { return Resolve<IStorageService>().AdProvider().RewardSuccessful(); }

    void AwaitReward() {
        // Seventy seconds outlast the longest pause between reloads, 64 seconds in the back-off
        // test below, so a reload that is already waiting can still come through.
        RunUntil([] { return Service().IsRewardedAdReady().Value(); }, 70);
    }

    void AskForReward(const std::string& placement = "Resurrection") {
        // Both callbacks copy the placement, since they may run many frames after this call has
        // returned and its argument is gone.
        Service().ShowReward([=, this] { Results.push_back("paid " + placement); },
                             [=, this] { Results.push_back("failed " + placement); }, placement);
    }

    // Plays one whole ad: waits until it is ready, asks for it and ends it with the named button.
    // The 0.6 seconds at the end let the close and its answer arrive before the next step of the
    // test.
    void PlayReward(std::string_view button) {
        AwaitReward();
        AskForReward();
        Press(button);
        RunSeconds(0.6);
    }

    // The outcome is read from whether a video ad is showing right after the call. A true result
    // leaves that ad open, so the test has to press it away before it goes on to another.
    bool TryInterstitial() {
        AdsUtility::TryShowInter("MainMenu");
        return TollwickAdvertising::IsVideoAdsShowing();
    }

    // One entry for each callback, in the order they came, so a test can check who was paid, who
    // was refused and that no request was answered twice.
    Texts Results;
};

// A record of one stage, as a mediation writes it.
AbstractAdActionParams Stage(AdType type, AdActionResultType result = AdActionResultType::Unknown) {
    AbstractAdActionParams params(result);
    params.SetAdType(type);
    params.SetMediationName("AppLovin");
    return params;
}

// Before the SDK has said so, the game asks the mediation itself whether these units have an ad.
// The facade tells of a close only when the ad was watched or skipped.
TEST_F(Ads, OnlyAWatchedOrSkippedCloseIsToldAsAClose) {
    // There is no Launch() here: the facade listens to a manager of the test's own, and the stages
    // it hears are those raised by hand.
    AdvertisingManager manager;
    const TollwickAdvertising facade(manager);
    std::vector<AdType> closed;
    Owner listener;
    TollwickAdvertising::On().OnAdClosed.Subscribe(&listener, [&](AdType type) { closed.push_back(type); });
    for (const auto result : {AdActionResultType::Success, AdActionResultType::Skip, AdActionResultType::Error,
                              AdActionResultType::Unknown, AdActionResultType::NoInternet})
        static_cast<IAdvertisingManager&>(manager).OnAdClosed.Raise(Stage(AdType::Banner, result));
    EXPECT_EQ(closed, (std::vector{AdType::Banner, AdType::Banner}));
}

// Each of the manager's six stages reaches the game while the facade serves, and none once it has been disposed.
TEST_F(Ads, ADisposedFacadeTellsNoStage) {
    AdvertisingManager manager;
    TollwickAdvertising facade(manager);
    int told = 0;
    Owner listener;
    TollwickAdvertising::Events& on = TollwickAdvertising::On();
    for (Event<AdType>* event : {&on.OnAdLoaded, &on.OnAdTryShow, &on.OnAdOpened, &on.OnAdClosed, &on.OnAdClicked})
        event->Subscribe(&listener, [&](AdType) { ++told; });
    // The reward event carries no ad type, so it does not fit the list above and is subscribed by
    // itself. Five events and this one make the six that are expected.
    on.OnRewardedVideoAdRewarded.Subscribe(&listener, [&] { ++told; });
    IAdvertisingManager& stages = manager;
    const auto raiseAll = [&] {
        for (Event<const IAdActionParams&>* event : {&stages.OnAdRespond, &stages.OnAdTryShow, &stages.OnAdOpened,
                                                     &stages.OnAdClosed, &stages.OnAdClicked, &stages.OnAdsFullyWatch})
            event->Raise(Stage(AdType::RewardedVideo, AdActionResultType::Success));
    };
    raiseAll();
    EXPECT_EQ(told, 6);
    // The manager stays alive and raises the same six stages again, so a total that stays at 6 and
    // does not reach 12 can only come from the facade having let go of them.
    facade.Dispose();
    raiseAll();
    EXPECT_EQ(told, 6);
}

// The service keeps unit ids of its own, and they have to equal those in the SDK's settings. If
// the two drifted apart, the game would ask the mediation about units that the SDK does not load.
TEST_F(Ads, TheGameAsksAfterTheMediationsOwnUnitsAndCountsNeedsByPlacement) {
    Launch();
    auto& service = dynamic_cast<MaxAd&>(Service());
    EXPECT_EQ(service.RewardId, SdkSettings().AppLovin.AdUnitId(AdType::RewardedVideo));
    EXPECT_EQ(service.InterstitialId, SdkSettings().AppLovin.AdUnitId(AdType::Interstitial));

    // The number reads one more than the needs counted so far: 1 for a placement nobody has asked
    // for, 3 after two requests for Resurrection. The second reading of StockpileMlt shows that
    // needs elsewhere do not move it.
    EXPECT_EQ(service.GetRewardNeededNum("StockpileMlt"), 1);
    PlayReward("Claim");
    PlayReward("Claim");
    EXPECT_EQ(service.GetRewardNeededNum("Resurrection"), 3);
    EXPECT_EQ(service.GetRewardNeededNum("StockpileMlt"), 1);
}

// Records what one back end was sent, as "name num=1 retry=0" (the counters and the banner's visibility only).
struct RecordedBackEnd : IAnalytics {
    std::string ServiceName() const override { return "Recorded"; }
    void Start(bool) override {}
    void SendEvent(const std::string& eventName, const AnalyticsProperties& properties) override {
        std::string line = eventName;
        // The keys are tried in a fixed order, so a line does not depend on how the properties are
        // stored. A key that an event lacks leaves no trace, which is why "ad_inter_show num=1"
        // has no retry.
        for (const char* key : {"num", "retry", "visible"})
            if (properties.Contains(key)) line += Format(" {0}={1}", key, properties.At(key).ToString());
        Sent.push_back(line);
    }
    std::vector<std::string> Sent;
};

// The analytics service is built here without Launch() and writes to the recorder, so Sent holds
// just what the calls below produce, in their order.
TEST_F(Ads, EachAdIsNumberedAndCountsTheLoadsThatFailedBeforeIt) {
    RecordedBackEnd backEnd;
    AnalyticsGameService game;
    AnalyticsAdsService service;
    for (const AdType type : AdTypes)
        service.AddAnalyticsAds(
            MakeAnalyticsAdsWithCounters<HessaryBannerAds, HessaryInterAds, HessaryRewardedAds>(type, backEnd, game),
            type);
    using Operation = void (AnalyticsAdsService::*)(const IAdActionParams&);
    // The stages are member functions of one signature, so a sequence of them can be written as a
    // list of pointers and replayed for any type.
    const auto report = [&](AdType type, Operation operation, AdActionResultType result = AdActionResultType::Unknown) {
        (service.*operation)(Stage(type, result));
    };
    using enum AdActionResultType;
    using S = AnalyticsAdsService;

    // Three failed loads keep the number at 1 while retry goes 0, 1, 2, and the load that succeeds
    // reports retry=3. The request after the close belongs to the next ad, so it has num=2 and
    // starts again at retry=0.
    for (int failure = 0; failure < 3; ++failure)
        report(AdType::Interstitial, &S::SendAdLoadFailed, Error);
    for (const Operation operation :
         {&S::SendAdLoaded, &S::SendAdTryShow, &S::SendAdShow, &S::SendAdClosed, &S::SendAdRequested})
        report(AdType::Interstitial, operation, Success);
    EXPECT_THAT(backEnd.Sent,
                testing::ElementsAre("ad_inter_response_error num=1 retry=0", "ad_inter_response_error num=1 retry=1",
                                     "ad_inter_response_error num=1 retry=2", "ad_inter_response num=1 retry=3",
                                     "ad_inter_try_show num=1", "ad_inter_show num=1", "ad_inter_close num=1",
                                     "ad_inter_request num=2 retry=0"));

    backEnd.Sent.clear();
    const int watched = AnalyticsAdsService::RewardedVideoWatchedCount();
    report(AdType::RewardedVideo, &S::SendAdClosed, Skip);
    // A banner's need, try, full view and failed show send nothing: the expected list goes
    // straight from the reward's close to the banner's request.
    for (const Operation operation : {&S::SendAdNeeded, &S::SendAdTryShow, &S::SendAdFullyWatched})
        report(AdType::Banner, operation);
    report(AdType::Banner, &S::SendAdShowFailed, Error);
    // A banner's show and close come out as visible=on and visible=off, not as events of their
    // own. The second load is numbered 2 although no second request came before it.
    for (const Operation operation :
         {&S::SendAdRequested, &S::SendAdLoaded, &S::SendAdShow, &S::SendAdClosed, &S::SendAdLoaded})
        report(AdType::Banner, operation, Success);
    EXPECT_THAT(backEnd.Sent,
                testing::ElementsAre("ad_reward_close num=1", "ad_banner_request", "ad_banner_response num=1 retry=0",
                                     "ad_banner_visible visible=on", "ad_banner_visible visible=off",
                                     "ad_banner_response num=2 retry=0"));
    EXPECT_EQ(AnalyticsAdsService::RewardedVideoWatchedCount(), watched) << "a reward that never came is not counted";
}

// Full views are counted over the life of the install, each type on its own; a banner is not counted.
TEST_F(Ads, FullViewsAreCountedForInterstitialsAndRewardsApart) {
    AnalyticsAdsService service;
    // The counts are static and outlast the service object, so they are compared with their
    // earlier values and not with zero.
    const int interstitials = AnalyticsAdsService::InterstitialWatchedCount();
    const int rewards = AnalyticsAdsService::RewardedVideoWatchedCount();
    // Two interstitials and one reward raise the counts by 2 and 1; the banner's view shows in
    // neither.
    for (const AdType type : {AdType::Interstitial, AdType::Interstitial, AdType::RewardedVideo, AdType::Banner})
        service.SendAdFullyWatched(Stage(type));
    EXPECT_EQ(AnalyticsAdsService::InterstitialWatchedCount(), interstitials + 2);
    EXPECT_EQ(AnalyticsAdsService::RewardedVideoWatchedCount(), rewards + 1);
}

// Where each type of ad was last shown, and nothing before the advertising has started.
TEST_F(Ads, EachTypeKnowsThePlacementItWasLastShownAt) {
    // Asked before Launch() on purpose: the facade has to answer with an empty placement even when
    // there is no running manager behind it.
    EXPECT_EQ(TollwickAdvertising::RewardPlacement(), "");
    Launch();
    AwaitReward();
    AskForReward("AdGoldMlt");
    Press("Claim");
    RunSeconds(1);
    EXPECT_EQ(TollwickAdvertising::RewardPlacement(), "AdGoldMlt");
    EXPECT_EQ(TollwickAdvertising::InterstitialPlacement(), "");
    EXPECT_EQ(TollwickAdvertising::BannerPlacement(), "");

    // A banner that is asked for takes its placement at once, even while something keeps it from showing.
    TollwickAdvertising::LockAd(AdType::Banner, "test");
    TollwickAdvertising::DisplayBanner("Global");
    EXPECT_EQ(TollwickAdvertising::BannerPlacement(), "Global");
    TollwickAdvertising::UnlockAd(AdType::Banner, "test");
}

// The bidder asks for each type once in the life of the process, and only for the type it is asked for.
TEST_F(Ads, TheBidderRemembersWhichTypesItHasAskedFor) {
    Launch();
    AmazonAdsAdapter bidder;
    EXPECT_FALSE(bidder.IsInitialized());
    bidder.Initialize();
    EXPECT_TRUE(bidder.IsInitialized());
    const struct {
        AdType type;
        bool (AmazonAdsAdapter::*requested)() const;
    } kinds[] = {{AdType::Banner, &AmazonAdsAdapter::IsBannerRequested},
                 {AdType::Interstitial, &AmazonAdsAdapter::IsInterRequested},
                 {AdType::RewardedVideo, &AmazonAdsAdapter::IsRewardedRequested}};
    for (std::size_t asked = 0; asked < std::size(kinds); ++asked) {
        bool done = false;
        // The lambda captures nothing and takes what it needs as parameters. A coroutine keeps its
        // parameters in its own frame, but captures would live in the closure, a temporary that is
        // gone after this statement. The bidder and the flag are still references, so the loop
        // waits for the routine before their scope ends.
        StartRoutine([](AmazonAdsAdapter& bidder, AdType type, bool& done) -> Routine {
            co_await bidder.RequestAd(type, "unit");
            done = true;
        }(bidder, kinds[asked].type, done));
        RunUntil([&] { return done; });
        // The types are asked for in the table's order, so the flags up to the current index are
        // set and the later ones are not. After the second request the banner and the interstitial
        // read true and the rewarded video false.
        for (std::size_t idx = 0; idx < std::size(kinds); ++idx)
            EXPECT_EQ((bidder.*kinds[idx].requested)(), idx <= asked) << asked << " then " << idx;
    }
}

// Whatever its name suggests, WaitWhile goes on until the predicate turns true or the time is up,
// and calls back once in both cases.
TEST_F(Ads, TheSdksTimedWaitEndsOnItsConditionOrAtItsTimeOutAndThenCallsBack) {
    Launch();
    for (const bool holds : {true, false}) {
        bool condition = false;
        int completions = 0;
        double waited = -1;
        const double start = Time::Realtime();
        StartRoutine(RoutineUtility::WaitWhile(
            0.5, [&] { return condition; },
            [&] {
                ++completions;
                waited = Time::Realtime() - start;
            }));
        // Set only after the routine has started, so the wait first finds the condition false and
        // has to notice the change by itself.
        condition = holds;
        // One second is twice the time-out, so a second callback would have come by the time the
        // completions are counted.
        RunSeconds(1);
        EXPECT_EQ(completions, 1) << holds;
        if (holds)
            EXPECT_LT(waited, 0.25);
        else
            EXPECT_NEAR(waited, 0.5, 0.1);
    }
}

TEST_F(Ads, AWatchedAdPaysItsOwnRequestOnce) {
    Launch();
    AwaitReward();
    AskForReward("AdGoldMlt");
    RunFrames(5);
    // Asked while the first ad is on the screen, this request is refused without waiting for it,
    // which puts "failed StockpileMlt" ahead of "paid AdGoldMlt" in Results.
    AskForReward("StockpileMlt");
    EXPECT_TRUE(Service().IsDisplayingRewardedAd()) << "the refusal has not ended the first request";
    Press("Claim");
    RunSeconds(10);

    EXPECT_EQ(Results, (Texts{"failed StockpileMlt", "paid AdGoldMlt"}));
    EXPECT_EQ(SavedRewards(), 1);
    // A refused request is not counted as a need: StockpileMlt still reads 1, while AdGoldMlt has
    // moved on to 2.
    EXPECT_EQ(Service().GetRewardNeededNum("AdGoldMlt"), 2);
    EXPECT_EQ(Service().GetRewardNeededNum("StockpileMlt"), 1);
    EXPECT_EQ(Values("ad_reward_show", "placement", "Amplitude"), Texts{"AdGoldMlt"});
    // The second request is the reload after the watched ad; the ten seconds above give it time to
    // finish, so an ad is ready again at the end.
    EXPECT_EQ(Values("ad_reward_request", "num"), (Texts{"1", "2"}));
    EXPECT_EQ(Count("ad_reward_full") + Count("ad_reward_ilrd") + Count("ad_impression", "Firebase"), 3);
    EXPECT_TRUE(Service().IsRewardedAdReady().Value());
}

// The manager tells each stage of an ad on an event of its own, and the facade hears it there.
TEST_F(Ads, TheManagerTellsEachStageOnItsOwnEvent) {
    Launch();
    // Waiting for the ad before subscribing keeps the response of the first load out of the list.
    AwaitReward();
    IAdvertisingManager& manager = *GetServiceLocator().Resolve<IAdvertisingManager>();
    Texts heard;
    Owner listener;
    const std::pair<Event<const IAdActionParams&>*, const char*> events[] = {
        {&manager.OnAdRespond, "respond"}, {&manager.OnAdTryShow, "try"},     {&manager.OnAdOpened, "opened"},
        {&manager.OnAdClosed, "closed"},   {&manager.OnAdClicked, "clicked"}, {&manager.OnAdsFullyWatch, "full"}};
    for (const auto& [event, name] : events)
        event->Subscribe(&listener, [&heard, name](const IAdActionParams&) { heard.emplace_back(name); });
    int opened = 0;
    TollwickAdvertising::On().OnAdOpened.Subscribe(&listener, [&](AdType) { ++opened; });

    AskForReward();
    Press("Claim");
    AwaitReward();
    // The full view is told before the close, and nothing here clicks through the ad, so "clicked"
    // is absent.
    EXPECT_EQ(heard, (Texts{"try", "opened", "full", "closed", "respond"})) << "the last is the next load";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Results, Texts{"paid Resurrection"});
}

// A failed show is answered before anyone hears of it; each stage's log line says what that stage knows.
TEST_F(Ads, AFailedShowIsAnsweredFirstAndEachStageLogsWhatItKnows) {
    // The stage lines checked below need the Info level, and it is set before Launch() so that the
    // SDK's start already runs with it.
    PlayerPrefs::SetString("TollwickSDK.Logging.LogLevel", "Info");
    Launch();
    AwaitReward();
    Texts order;
    Owner listener;
    TollwickAdvertising::On().OnAdShowFailed.Subscribe(&listener, [&](AdType) { order.push_back("told"); });
    StandIn::SetMode("adShow", StandInMode::Fail);
    // Goes straight to the facade and past the game's service, so the order recorded is that of
    // the facade's own callback and its own event.
    TollwickAdvertising::ShowRewardVideo("Resurrection", [&](AdActionResultType) { order.push_back("answered"); });
    RunFrames(2);
    StandIn::SetMode("adShow", StandInMode::Answer);
    EXPECT_EQ(order, (Texts{"answered", "told"}));
    // A good show after the failed one puts both results of AdOpened in the log, along with the
    // close and the full view of a watched ad.
    PlayReward("Claim");

    const std::vector<std::string> logged = Logged(engine::LogLevel::Log);
    const auto lines = [&](std::string_view stage) {
        Texts found;
        // Each line is cut to begin at "On AppLovin", so anything the log writes in front of it
        // does not disturb the exact comparisons.
        for (const std::string& line : logged)
            if (const auto at = line.find(Format("On AppLovin {0}:", stage)); at != std::string::npos)
                found.push_back(line.substr(at));
        return found;
    };
    EXPECT_THAT(lines("AdOpened"), Contains("On AppLovin AdOpened: AdType = RewardedVideo; Result = Success; "
                                            "Placement = Resurrection"));
    EXPECT_THAT(lines("AdOpened"), Contains(HasSubstr("Result = Error; Placement = ResurrectionError Code: ")));
    EXPECT_THAT(lines("AdClosed"), Contains(testing::EndsWith("Result = Success; Placement = Resurrection")));
    EXPECT_THAT(lines("Ads Fully Watched"), Contains("On AppLovin Ads Fully Watched: AdType = RewardedVideo; "));
    for (const std::string& line : lines("AdOpened"))
        EXPECT_THAT(line, testing::Not(HasSubstr("AdNetworkName"))) << line;
    // A load is not yet tied to a placement, which comes only with a show, so its line must not
    // name one.
    for (const std::string& line : lines("AdRespond"))
        EXPECT_THAT(line, testing::Not(HasSubstr("Placement"))) << line;
    EXPECT_THAT(logged, Contains(HasSubstr("No active banner showing")));
}

// A show that ended without a result, or with a skip, is neither a show nor a failed one to analytics.
TEST_F(Ads, OnlyAShowsSuccessOrFailureIsReportedAsSuch) {
    Launch();
    AwaitReward();
    auto& module = *GetServiceLocator().Resolve<AppLovinRewardedVideoModuleImplementor>();
    using enum AdActionResultType;
    // The results are handed to the module directly, without playing an ad. NoInternet and
    // NotAvailable are failures and make the two errors; Unknown and Skip add no event.
    for (const auto result : {Unknown, Skip, NoInternet, NotAvailable})
        module.Invoke_OnAdShow(Stage(AdType::RewardedVideo, result));
    EXPECT_EQ(Count("ad_reward_show_error"), 2);
    EXPECT_EQ(Count("ad_reward_show"), 0);
}

// Each change of the banner's locks sets its visibility again: one that nobody wants is hidden, and says there was
// none.
TEST_F(Ads, EveryBannerLockChangeHidesABannerThatIsNotWanted) {
    PlayerPrefs::SetString("TollwickSDK.Logging.LogLevel", "Info");
    Launch();
    // Counts over the whole log at each call, and the start may already have written such lines,
    // so the test compares with the count taken before the lock. The lock and the unlock then add
    // one line each.
    const auto hidings = [&] {
        return std::ranges::count_if(Logged(engine::LogLevel::Log), [](const std::string& line) {
            return line.find("No active banner showing") != std::string::npos;
        });
    };
    const auto before = hidings();
    TollwickAdvertising::LockAd(AdType::Banner, "test");
    TollwickAdvertising::UnlockAd(AdType::Banner, "test");
    EXPECT_EQ(hidings(), before + 2);
}

// The mediation's start is told only by its outcome; the start itself is an event that a mediation adapter can send.
TEST_F(Ads, AMediationsStartIsToldByItsOutcome) {
    Launch();
    EXPECT_EQ(Count("med_sdk_init_success"), 1);
    EXPECT_EQ(Count("med_sdk_init"), 0);
    // Sent by hand, since the count of 0 has just shown that the start does not send it.
    GetServiceLocator().Resolve<IAnalyticsAdsService>()->SendMediationInit("AppLovin", "13.0");
    EXPECT_EQ(Values("med_sdk_init", "ver"), Texts{"13.0"});
    EXPECT_EQ(Values("med_sdk_init", "med"), Texts{"AppLovin"});
}

// A mediation whose library fails and later reports a good start serves ads then, but only its first outcome is told.
TEST_F(Ads, OnlyTheFirstOutcomeOfAMediationsStartIsTold) {
    StandIn::SetMode("mediation", StandInMode::Fail);
    Launch();
    StandIn::SetMode("mediation", StandInMode::Answer);
    // Plays the library's late report: the event that brought the failure comes once more, now
    // with true.
    Mediation().Initialized.Raise(true);
    RunFrames(2);
    EXPECT_EQ(Count("med_sdk_init_error"), 1);
    EXPECT_EQ(Count("med_sdk_init_success"), 0);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("initialized with status Failed")));
    // A reward that plays to its end and is saved shows that the late start really brought the
    // ads, although analytics keeps only the failure.
    PlayReward("Claim");
    EXPECT_EQ(SavedRewards(), 1);
}

// Each way of ending unpaid is followed by another wait for an ad, which would run out if the
// failure before it had left the service busy. The claimed ad at the end proves the same for the
// last of them.
TEST_F(Ads, ASkippedFailedOrOfflineAdPaysNothingAndBlocksNothing) {
    Launch();
    PlayReward("Skip");

    AwaitReward();
    StandIn::SetMode("adShow", StandInMode::Fail);
    AskForReward();
    // Gives the failing show time to be answered before the mode is put back.
    RunFrames(2);
    StandIn::SetMode("adShow", StandInMode::Answer);

    AwaitReward();
    PerApplication<LocalDevice>().IsOnline = false;
    AskForReward();
    // No frame runs while the device is offline, so the refusal has to be decided within the
    // request itself.
    PerApplication<LocalDevice>().IsOnline = true;

    EXPECT_EQ(Results, Texts(3, "failed Resurrection"));
    // Neither count can be negative, so a sum of 0 means that no reward was saved and no full view
    // was reported.
    EXPECT_EQ(SavedRewards() + Count("ad_reward_full"), 0);
    EXPECT_FALSE(Service().IsDisplayingRewardedAd());
    PlayReward("Claim");
    EXPECT_EQ(SavedRewards(), 1);
}

TEST_F(Ads, ARewardCountsJustAfterItsCloseButNeverForTheNextAd) {
    Launch();
    // Ending the stall lets go of the reward that was held back, so it arrives now, whatever has
    // become of its ad in the meantime.
    const auto deliver = [&] {
        StandIn::SetMode("adReward", StandInMode::Answer);
        RunFrames(2);
    };
    // Plays a claimed ad whose reward is held back. The wait is the gap between the close and the
    // reward: 0.3 seconds is still in time, 1 second is too late.
    const auto watchWithoutReward = [&](double thenWait) {
        AwaitReward();
        StandIn::SetMode("adReward", StandInMode::Stall);
        AskForReward();
        Press("Claim");
        RunSeconds(thenWait);
    };
    watchWithoutReward(0.3);
    deliver();
    // Takes the results out and leaves the list empty, so the check at the end counts only what
    // follows.
    EXPECT_EQ(std::exchange(Results, {}), Texts{"paid Resurrection"});

    watchWithoutReward(1);
    deliver();
    PlayReward("Skip");

    // The hardest case: the late reward of one ad arrives while the next is on the screen. That
    // next ad is then skipped, and it must not be paid with the reward of the ad before it.
    watchWithoutReward(1);
    AskForReward();
    RunFrames(5);
    deliver();
    Press("Skip");
    RunSeconds(1);
    // Two failures from each of the last two rounds: the ad whose reward came too late, and the
    // skipped one after it.
    EXPECT_EQ(Results, Texts(4, "failed Resurrection"));
}

// A reward that comes while a rewarded close waits for it ends the wait there and then, and the close is a Success.
TEST_F(Ads, ARewardDuringTheClosesWaitEndsItAtOnce) {
    Launch();
    AwaitReward();
    Owner listener;
    std::optional<AdInfo> hidden;
    Mediation().Callbacks(AdFormat::Rewarded).Hidden.Subscribe(&listener, [&](const AdInfo& ad) { hidden = ad; });
    std::vector<AdActionResultType> closes;
    GetServiceLocator().Resolve<IAdvertisingManager>()->OnAdClosed.Subscribe(
        &listener, [&](const IAdActionParams& params) { closes.push_back(params.ActionResultType()); });
    // The stall keeps the mediation from sending the reward by itself; the test raises it once the
    // ad is hidden, with the very AdInfo that the hiding reported.
    StandIn::SetMode("adReward", StandInMode::Stall);
    AskForReward();
    Press("Claim");
    RunUntil([&] { return hidden.has_value(); }, 5);
    ASSERT_TRUE(closes.empty()) << "the close waits for the reward";

    Mediation().Callbacks(AdFormat::Rewarded).RewardReceived.Raise(*hidden);
    // No frame runs between the reward and this check, so the close must have been told from
    // within the Raise.
    EXPECT_EQ(closes, std::vector{AdActionResultType::Success});
}

TEST_F(Ads, ReloadsBackOffAndASuccessStartsThemAfresh) {
    // Set before Launch(), so that even the first load fails.
    StandIn::SetMode("adLoad", StandInMode::Fail);
    std::vector<int> waits;
    std::optional<float> last;
    // Notes the rounded seconds from one failure to the next. The first failure has none before it
    // and only sets the time, so seven waits take eight failures.
    Mediation().Callbacks(AdFormat::Rewarded).LoadFailed.Subscribe(this, [&] {
        if (last) waits.push_back(RoundToInt(Time::Now() - *last));
        last = Time::Now();
    });
    Launch();
    // The seven waits add up to 190 seconds, which is why the limit is 200.
    RunUntil([&] { return waits.size() == 7; }, 200);
    EXPECT_EQ(waits, (std::vector{2, 4, 8, 16, 32, 64, 64}));
    // The retry counts the failures before this one, so the eighth failure reports 7.
    EXPECT_EQ(Values("ad_reward_response_error", "retry").back(), "7");

    StandIn::SetMode("adLoad", StandInMode::Answer);
    AwaitReward();
    StandIn::SetMode("adLoad", StandInMode::Fail);
    // Forgets the last failure, so that the stretch with a good ad is not noted as a wait.
    last.reset();
    // Uses up the ad that is already loaded; it is the reload after it that fails. Three seconds
    // leave room for the first wait of 2 and the next failure. Had the back-off gone on from
    // before, the wait would be 64.
    PlayReward("Skip");
    RunSeconds(3);
    EXPECT_EQ(waits.back(), 2);
}

TEST_F(Ads, InterstitialsKeepTheirPacingAndSpareSomePlayers) {
    Launch();
    User().TutorialProgressionData.MindUnlocked = true;
    // The first interstitial is refused after 110 seconds and allowed once 11 more have run, so
    // the opening wait ends between the two.
    TestClock->MoveCalendar(TimeSpan::FromSeconds(110));
    EXPECT_FALSE(TryInterstitial());
    RunSeconds(11);

    // The wait is over by now, so each refusal comes from the one condition changed here: first
    // the locked Mind, then the bought Midas with Mind unlocked again. The show that follows with
    // both in order confirms that time was not the reason.
    User().TutorialProgressionData.MindUnlocked = false;
    EXPECT_FALSE(TryInterstitial());
    User().TutorialProgressionData.MindUnlocked = User().IapStorageData.DidBuyMidas = true;
    EXPECT_FALSE(TryInterstitial());
    User().IapStorageData.DidBuyMidas = false;
    ASSERT_TRUE(TryInterstitial());
    Press("Skip");
    EXPECT_EQ(Values("ad_inter_show", "placement", "Amplitude"), Texts{"MainMenu"});

    // 59 seconds after the interstitial are too few. The skipped reward starts the wait again, so
    // 59 more are still too few although some 118 have passed since the interstitial; 2 further
    // seconds bring it to about 61 since the reward, and that is enough.
    RunSeconds(59);
    EXPECT_FALSE(TryInterstitial());
    PlayReward("Skip");
    RunSeconds(59);
    EXPECT_FALSE(TryInterstitial()) << "a skipped reward restarts the wait";
    RunSeconds(2);
    EXPECT_TRUE(TryInterstitial());
}

TEST_F(Ads, PagesTheFormAndFullScreenAdsPushTheOthersAside) {
    // Puts the banner among the supported modules, before Launch() so that the start already finds
    // it there.
    Configure(SdkSettings().Advertising(), R"({"supportedAdModules": ["RewardedVideo", "Interstitial", "Banner"]})");
    Launch();
    AwaitReward();
    TollwickAdvertising::DisplayBanner("Global");
    RunSeconds(1);
    // Each pair is the call that opens a page and the button that closes it, so the terms and the
    // consent form pass through the same checks.
    for (const auto& [open, close] : {std::pair{&TollwickPrivacyPolicy::ShowTermsOfUse, "Close"},
                                      std::pair{&TollwickPrivacyPolicy::ShowUpdateConsentForm, "Consent"}}) {
        EXPECT_TRUE(Shows("Test banner"));
        open();
        RunFrames(5);
        // False only if the banner is hidden and the interstitial is unavailable too. The rewarded
        // ad is exempt and stays available while the page is open.
        EXPECT_FALSE(Shows("Test banner") || TollwickAdvertising::IsAdAvailable(AdType::Interstitial, "Global"));
        EXPECT_TRUE(TollwickAdvertising::IsAdAvailable(AdType::RewardedVideo, "Resurrection"));
        Press(close);
        EXPECT_TRUE(TollwickAdvertising::IsAdAvailable(AdType::Interstitial, "Global"));
    }
    PlayReward("Skip");
    // On once at the start, then off and on again for each of three interruptions, the two pages
    // and the rewarded ad, which makes seven values.
    EXPECT_EQ(Values("ad_banner_visible", "visible"), (Texts{"on", "off", "on", "off", "on", "off", "on"}));
    // Each consent form that was shown must have been answered by a choice with the same number.
    EXPECT_EQ(Values("cmp_choice", "num"), Values("cmp_update_try_show", "num"));
}

TEST_F(Ads, ABidThatFailsOrStallsOnlyDelaysTheFirstLoad) {
    StandIn::SetMode("bids", StandInMode::Fail);
    Launch();
    // The reward still plays although its bid has failed.
    PlayReward("Skip");
    // The interstitial asks for two kinds of bid, so one failed round reports two errors.
    EXPECT_EQ(Values("custom_ad_inter_response_error", "type"), (Texts{"Video", "Static"}));
    EXPECT_EQ(Count("custom_ad_reward_request"), 1);

    Restart();
    StandIn::SetMode("bids", StandInMode::Stall);
    Launch();
    // The load waits 15 seconds for the stalled bid and then goes ahead without it, well within
    // the limit of AwaitReward.
    AwaitReward();
    EXPECT_THAT(Values("custom_ad_reward_response_timeout", "time"), testing::ElementsAre(testing::StartsWith("15.0")));
    // The bid arrives after its time-out. It is still handed to the mediation as a parameter of
    // the rewarded unit, but analytics, which has already been told of the time-out, gets no
    // response event.
    StandIn::SetMode("bids", StandInMode::Answer);
    RunFrames(2);
    EXPECT_TRUE(PerApplication<LocalMediation>().ExtraParameters.contains(
        {SdkSettings().AppLovin.AdUnitId(AdType::RewardedVideo), "amazon_ad_response"}));
    EXPECT_EQ(Count("custom_ad_reward_response"), 0);
}

TEST_F(Ads, TheGameStartsWithoutAMediationThatStallsAndTakesItLater) {
    StandIn::SetMode("mediation", StandInMode::Stall);
    Launch();
    // Asked without AwaitReward, as no ad can become ready while the mediation stalls. The request
    // fails at once and is not reported as a need.
    AskForReward();
    EXPECT_EQ(Results, Texts{"failed Resurrection"});
    EXPECT_EQ(Count("ad_reward_needed"), 0);
    StandIn::SetMode("mediation", StandInMode::Answer);
    // Once the mediation answers, the service takes it up without a new launch and pays as usual.
    PlayReward("Claim");
    EXPECT_EQ(SavedRewards(), 1);
}

TEST_F(Ads, ANeedIsReportedOnlyWhenItIsNews) {
    WriteContent("sender", "components: [AdRewardNeededSenderComponent: {placement: CardUpgrade, sendEnabled: false}]");
    // Holds the load back, so that the first need is reported while there is no ad in the cache.
    StandIn::SetMode("adLoad", StandInMode::Stall);
    Launch();
    const auto sender = Instantiate(LoadTemplate<AdRewardNeededSenderComponent>("sender"));
    EXPECT_EQ(Count("ad_reward_needed"), 0);
    // Enabling sends the first need, with "0" for an empty cache. The ad that arrives afterwards
    // is news, so the sender reports again by itself, now with "1".
    sender->EnableSend();
    StandIn::SetMode("adLoad", StandInMode::Answer);
    AwaitReward();
    EXPECT_EQ(Values("ad_reward_needed", "ad_in_cache"), (Texts{"0", "1"}));

    // The same need is held back 59 seconds after the last report, so the count stays at 2.
    // Another 2 seconds make 61, and the repeat goes out as the third.
    for (const auto [seconds, count] : {std::pair{59, 2}, std::pair{2, 3}}) {
        TestClock->MoveCalendar(TimeSpan::FromSeconds(seconds));
        sender->Send();
        EXPECT_EQ(Count("ad_reward_needed"), count);
    }
    // A newly shown screen makes the need news again, so the fourth report goes out with no wait.
    CommonEvents::SendScreenShow("store");
    sender->Send();
    EXPECT_EQ(Count("ad_reward_needed"), 4);
}

} // namespace

} // namespace dravelund
