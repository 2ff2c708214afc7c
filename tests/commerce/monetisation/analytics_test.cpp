/*
 * Sends analytics events into the game and reads back what reached analytics.jsonl, where each
 * record names the back end it was written for. Events enter as event objects, through
 * CommonEvents, or as signals from the stage listener and the attribution client; the checks then
 * work on the records, filtered by event name and back end. Settings that shape the start-up have
 * to be set before Launch. The ErrorReports tests instead run a DebugAnalyticsService against a
 * local HTTP server and follow logged errors into its queue, through a flush and out as posted
 * reports.
 */
#include "backends/analytics/analytics_journal.h"
#include "commerce/monetisation/analytics/analytics_service.h"
#include "commerce/monetisation/analytics/events/app_events.h"
#include "commerce/monetisation/analytics/events/meta_events.h"
#include "commerce/monetisation/analytics/events/quest_events.h"
#include "commerce/monetisation/analytics/events/run_events.h"
#include "commerce/monetisation/sdk/analytics/analytics_manager.h"
#include "commerce/monetisation/sdk/analytics/apps_flyer_listener.h"
#include "commerce/monetisation/sdk/analytics/game_analytics.h"
#include "commerce/monetisation/sdk/common_events.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "engine/application.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "ledger/statistics/game_stats.h"
#include "ledger/statistics/stage_listener.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/records/hero_records.h"
#include "support/file_size_limit.h"
#include "support/local_server.h"
#include "support/publisher_test.h"

#include <limits>

namespace dravelund {

namespace {

using namespace TollwickSDK;
using testing::Contains;
using testing::HasSubstr;

// Send deletes the journal before each event, so whatever a test reads after a Send belongs to
// that event alone. A test that needs the records of several events has to raise them by another
// way, such as CommonEvents or the stage listener.
class Analytics : public PublisherTest {
protected:
    // The back ends that get it, in order.
    std::string Send(const BaseAnalyticsEvent& event) {
        // Removing a file that does not exist yet only returns false, so the first Send of a test
        // needs no special case.
        std::filesystem::remove(Data / "analytics.jsonl");
        Resolve<IAnalyticsService>().SendEvent(event);
        Texts backends;
        for (const Node& record : AnalyticsJournal::Read(Data.Path()))
            backends.push_back(record.Find("backend")->Text);
        // The names stand in the order of their records, so an expected "AppMetrica Amplitude"
        // fails if Amplitude was written first. An event that reached no back end gives an empty
        // text.
        return Join(backends, " ");
    }

    // The fold sends the events one after another, from left to right, each with a journal of its
    // own. The checks are EXPECTs, so one wrong route is reported and the remaining events are
    // still tried.
    template <class... Events>
    void ExpectRoute(const std::string& backends, const Events&... events) {
        // Taking the base reference lets events of different classes share one check, and the
        // message names the event so that a failure in a long list can be found.
        const auto expect = [&](const BaseAnalyticsEvent& event) {
            EXPECT_EQ(Send(event), backends) << TypeName(typeid(event));
        };
        (expect(events), ...);
    }
};

TEST_F(Analytics, EachClassOfEventReachesExactlyItsBackEnds) {
    Launch();
    // Blank statistics are enough here, because only the route of each event is compared and not
    // what it carries.
    const GameStats run;
    const StageStats stage;
    ExpectRoute("AppMetrica Amplitude", InitializationAnalyticsEvent("step"), TutorialAnalyticsEvent("move"));
    ExpectRoute("Hessary", StartSessionAnalyticsEvent(), InstalledAppAnalyticsEvent("id"));
    ExpectRoute("Amplitude", ComicShowedEvent("a"), ComicSkippedEvent("a"), ComicRewardShowEvent("a"),
                ComicRewardSkippedEvent("a"), CompleteDescentGameAnalyticsEvent(run, 1),
                CompleteGameAnalyticsEvent(run), CompleteStoryStageAnalyticsEvent(stage, 1),
                FailStoryStageAnalyticsEvent(stage, 1), RestartGameAnalyticsEvent(),
                AmbitionUnlockedAnalyticsEvent(1, "a"), ProductBoughtAnalyticsEvent("a", CurrencyEnum::Key, 1),
                CompleteInfinityHellAnalyticsEvent(run, 1), NotificationOpenedEvent(), UnlockedChestAnalyticsEvent(),
                ChestRewardReceivedAnalyticsEvent(), UnlockedHeroAnalyticsEvent("a"), UnlockedSkinAnalyticsEvent("a"),
                KeyRouletteAnalyticsEvent(1), MetaUpgradeUnlockedAnalyticsEvent(1),
                PurchasableUpgradeUnlockedAnalyticsEvent("a"), UnlockedHeroUltimateEvent("a"),
                AbilityLevelClaimedRewardEvent("a"), CompleteStageQuestClaimedRewardEvent("a"),
                HeroLevelQuestClaimedRewardEvent("a"), KillAllEnemiesQuestClaimedRewardEvent(),
                KillAnyEnemyQuestClaimedRewardEvent(), KillBossQuestClaimedRewardEvent("a"),
                KillEnemyQuestClaimedRewardEvent("a"), MetaUpgradeQuestClaimedRewardEvent(),
                UpgradeAllAbilitiesQuestClaimedRewardEvent(), RateUsShowAnalyticsEvent(1), RateUsAnalyticsEvent(1),
                RateUsCancelAnalyticsEvent(), StockpileCollectedEvent(), StockpileCapacityUpgradedEvent(1),
                StockpileGainUpgradedEvent(1), AbilityUsageAnalyticsEvent("a", 5, 0),
                RerollAnalyticsEvent(RerollAnalyticsEvent::RerollTypeEnum::SkipAd), PerformanceAnalyticsEvent({}, {}),
                DailyRewardAnalyticsEvent(1, true), RewardedAdEvent("a"), InterstitialAdEvent("a"),
                IapProductBoughtAnalyticsEvent("a"));
    // An event that the filter has no entry for goes nowhere and leaves a warning with its class
    // name. The warning is read right after the send, while it is still the newest one.
    ExpectRoute("", FailHeatStageAnalyticsEvent(stage, 1));
    EXPECT_EQ(Logged(engine::LogLevel::Warning).back(), "Filter don't contains: FailHeatStageAnalyticsEvent");

    // RestartGameAnalyticsEvent reached Amplitude above, so its empty route now comes from the
    // switch alone. The switch is turned after the launch and still takes effect.
    Content::Load<AnalyticsConfiguration>("monetisation/analytics")->Enabled = false;
    ExpectRoute("", RestartGameAnalyticsEvent());
}

// The run's records tell of every stage they close; of those the analytics count the story's, with the hero's tries.
TEST_F(Analytics, OnlyAStoryStageIsReportedWonOrLostWithTheHerosAttempts) {
    Launch();
    HeroStorageData* orphan = Resolve<IStorageService>().HeroesProvider().GetHeroData("orphan");
    ASSERT_TRUE(orphan);
    // The attempts are set by hand to a number that a fresh hero would not show by chance. Both
    // reports below must read 4, so finishing the first stage adds no attempt of its own.
    orphan->StoryModeData.AttemptsCount = 4;
    IStageListener& stages = Resolve<IStageListener>();
    const StageStats stage{.HeroId = "orphan"};
    // Each of these modes is finished once as won and once as lost, which makes six calls that
    // must leave no record.
    for (const GameModeEnum mode : {GameModeEnum::Descent, GameModeEnum::InfinityGame, GameModeEnum::Tutorial}) {
        stages.StageFinished({.GameMode = mode}, stage, true);
        stages.StageFinished({.GameMode = mode}, stage, false);
    }
    // Counts cannot be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(Count("story_stage_complete", "Amplitude") + Count("story_stage_fail", "Amplitude"), 0);

    stages.StageFinished({.GameMode = GameModeEnum::Story}, stage, true);
    stages.StageFinished({.GameMode = GameModeEnum::Story}, stage, false);
    EXPECT_EQ(Values("story_stage_complete", "total_attempts", "Amplitude"), Texts{"4"});
    EXPECT_EQ(Values("story_stage_fail", "total_attempts", "Amplitude"), Texts{"4"});
}

// A sender missing from a row gets the event; only an explicit false keeps it out. A row that
// forgets a sender therefore sends more than intended, not less.
TEST(AnalyticsRouting, OnlyASenderThatTheRowTurnsAwayMissesTheEvent) {
    const RoutingRow row{{typeid(AmplitudeAnalyticsSender), false}, {typeid(HessarySender), true}};
    EXPECT_FALSE(Reaches(row, typeid(AmplitudeAnalyticsSender)));
    EXPECT_TRUE(Reaches(row, typeid(HessarySender)));
    EXPECT_TRUE(Reaches(row, typeid(AppMetricaAnalyticsSender))) << "a sender the row does not name";
    // Since a missing sender counts as a yes, each row of the table has to name all five. Adding a
    // sender to the table means changing this number together with the rows.
    for (const auto& [event, senders] : BuildRoutingTable())
        EXPECT_EQ(senders.size(), 5u) << event.name();
}

TEST_F(Analytics, TheAuthoredFilterMustAgreeWithTheTableInCode) {
    // In code the tutorial event goes to both AppMetrica and Amplitude. The authored row turns
    // AppMetrica off, and that one difference is what the validation has to find.
    WriteContent("drifted", R"(
type: AnalyticsConfiguration
eventFilter:
  TutorialAnalyticsEvent: {AmplitudeAnalyticsSender: true, AppMetricaAnalyticsSender: false}
)");
    const auto problems = Content::Validate();
    // ElementsAre demands exactly one problem. Each on its own would also pass on an empty list,
    // so the line below relies on this one.
    EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("drifted.yaml")));
    EXPECT_THAT(problems, testing::Each(testing::HasSubstr("differs from the routing table")));
}

TEST_F(Analytics, SummariesKeepTheirShapeInTheFile) {
    Launch();
    // The event is recorded as story_stage_complete, so the lookups below use that name. Nested
    // values are reached by dotted keys: the level 3 of "pyre" lies under
    // game_stats.ability_lvl.pyre.
    Send(CompleteInfinityHellAnalyticsEvent(
        {.GameMode = GameModeEnum::InfinityGame, .AbilityToLevelDict = {{"pyre", 3}}}, 1.5f));
    for (const auto& [key, value] : {std::pair{"game_stats.game_mode", "InfinityGame"},
                                     {"game_stats.ability_lvl.pyre", "3"},
                                     {"game_stats.orientation", "Horizontal"},
                                     {"time", "1.5"},
                                     {"play_time.sessions", "1"}})
        EXPECT_EQ(Values("story_stage_complete", key, "Amplitude"), Texts{value}) << key;
    // This Send removes the record checked above. The two bosses must read back as one value, a
    // compact JSON list that keeps their order.
    Send(FailStoryStageAnalyticsEvent({.Bosses = {"a", "b"}}, 2));
    EXPECT_EQ(Values("story_stage_fail", "stage_stats.dosses", "Amplitude"), Texts{R"(["a","b"])"});

    // Samples of 0 and 4 with an empty second set give no event at all, so a caller has to check
    // the result before sending it.
    EXPECT_FALSE(PerformanceAnalyticsEvent::FromSamples(std::array{0.f, 4.f}, {}));
    // Four seconds of a run followed by the load of the menu must yield exactly one performance
    // record. The ASSERT on the count also guards the [0] below, which needs a value to read.
    StartRun();
    RunSeconds(4);
    Scenes::Load("scenes/main_menu");
    ASSERT_EQ(Count("performance", "Amplitude"), 1);
    // A first sample of 0 would pull the minimum down to 0, so a minimum above 30 shows that such
    // samples were left out.
    EXPECT_GT(std::stoi(Values("performance", "min_fps", "Amplitude")[0]), 30) << "the empty first samples are dropped";
}

TEST_F(Analytics, LevelsReachEachBackEndByItsOwnRule) {
    Launch();
    // All 25 levels are given a blank name, and level 10 alone is failed. The failed one must then
    // be recorded with level_id 10, so the number takes the place of a blank name.
    for (int level = 1; level <= 25; ++level)
        CommonEvents::NotifyLevelCompleted(level, " ", level != 10);
    // The extra parameters bring a level_id of their own. It is refused with an error and the name
    // given to the call stays, which is why the last completed level reads "again" and not
    // "other".
    CommonEvents::NotifyLevelCompleted(5, "again", true, {{"level_id", "other"}});
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(HasSubstr("already contain key level_id"), HasSubstr("HessaryGame")));

    EXPECT_EQ(Values("game_fail_level", "level_id", "AppMetrica"), Texts{"10"});
    EXPECT_EQ(Values("game_complete_level", "level_id").back(), "again");
    // Level 5 is completed twice and level 20 once, yet both count 2, so repeating a level adds
    // nothing. Level 10 was failed and counts 0, and so do the completed levels 4 and 25.
    for (const auto [level, count] : {std::pair{4, 0}, {5, 2}, {10, 0}, {20, 2}, {25, 0}})
        EXPECT_EQ(Count(Format("af_level_achieved{0}", level), ""), count) << level;
}

// The attribution and game-analytics back ends have a purchases adapter too, which leaves the shop's views unreported.
TEST_F(Analytics, TheShopsViewsReachOnlyThePublishersProduct) {
    Launch();
    // The cast to a reference throws std::bad_cast if another class is bound, which ends the test
    // before the adapters are asked about.
    const auto& purchases = dynamic_cast<const AnalyticsInAppPurchasesService&>(
        *GetServiceLocator().Resolve<IAnalyticsInAppPurchasesService>());
    // All three adapters have to be present first; otherwise the zero counts below could simply
    // come from an adapter that was never added.
    EXPECT_TRUE(purchases.Has<HessaryInAppPurchases>());
    EXPECT_TRUE(purchases.Has<AppsFlyerAnalyticsInAppPurchases>());
    EXPECT_TRUE(purchases.Has<GameAnalyticsInAppPurchases>());
    CommonEvents::LogStoreShow();
    CommonEvents::LogOfferShow("midas", "offer", "hand_of_midas");
    for (const char* backend : {"AppsFlyer", "GameAnalytics"})
        EXPECT_EQ(Count("iap_open_store", backend) + Count("iap_offer", backend), 0) << backend;
    EXPECT_EQ(Count("iap_open_store"), 1);
    EXPECT_EQ(Values("iap_offer", "product"), Texts{"hand_of_midas"});
}

TEST_F(Analytics, HeartbeatsCountOnlyTimeInFocusAndStartAfresh) {
    // The interval has to be set before the launch. At 5 seconds, the 10.5 seconds in focus below
    // hold two heartbeats, at about 5 and 10, with half a second to spare.
    SdkSettings().Analytics().SetHeartbeatsInterval(5);
    Launch();
    CommonEvents::AddCurrencyIncome("coins", 2);
    CommonEvents::AddCurrencyIncome("coins", 3);
    // A blank currency name adds nothing, so the first heartbeat carries 2 + 3 = 5 coins and no
    // second entry.
    CommonEvents::AddCurrencyIncome("  ", 3);
    Application::SetFocus(false);
    // Eight seconds are longer than the interval, so a heartbeat would be due if time out of focus
    // counted.
    RunSeconds(8);
    EXPECT_EQ(Count("heartbeat"), 0);
    Application::SetFocus(true);
    RunSeconds(10.5);
    // The income is handed over once: the first heartbeat has the 5 coins and the second has none.
    // The pattern accepts both 5 and 5.0.
    EXPECT_THAT(Values("heartbeat", "vg"), testing::ElementsAre(testing::MatchesRegex(R"(."coins":5(\.0)?.)"), "-"));
    // The 8 seconds spent in the background belong to the first heartbeat only, and the second
    // starts again from 0.
    EXPECT_THAT(Values("heartbeat", "tog"), testing::ElementsAre(testing::StartsWith("8"), testing::StartsWith("0")));
    EXPECT_THAT(Values("app_fg", "time_in_bg"), testing::ElementsAre(testing::StartsWith("8")));
}

// The attribution client's listener is a scene object of its own, found through the locator: moved under the
// analytics' object once the back end starts, and kept over scene loads.
TEST_F(Analytics, TheConversionListenerIsASceneObjectUnderTheAnalytics) {
    Launch();
    const Ref<AppsFlyerListener> listener(GetServiceLocator().Resolve<AppsFlyerListener>());
    ASSERT_TRUE(listener);
    EXPECT_EQ(listener->GetObject().Name(), "AppsFlyerListener");
    EXPECT_EQ(listener->GetObject().Parent(),
              GetServiceLocator().Resolve<IAnalyticsManagerSettings>()->ParentSceneObject());
    // The reference is tested again after the load, because a listener destroyed with the old
    // scene would leave nothing to raise the data to. The value read is the newest, so earlier
    // conversion records do not matter.
    Scenes::Load("scenes/main_menu");
    ASSERT_TRUE(listener);
    Attribution().ConversionDataReceived.Raise(R"({"status": "Paid"})");
    EXPECT_EQ(Values("conversion_info", "status").back(), "Paid");
}

TEST_F(Analytics, ConversionDataIsReportedOnlyWhenItChanges) {
    Launch();
    Relaunch();
    // The three texts in the middle hold no usable conversion. They add no record, and between
    // them they log a single error.
    for (const char* json : {R"({"IDFA": "x", "status": "Organic", "is_first_launch": false})", "[1]", " ", "{",
                             R"({"status": "Paid", "idfa": "x"})"})
        Attribution().ConversionDataReceived.Raise(json);
    EXPECT_EQ(Values("conversion_info", "status"), (Texts{"Organic", "Paid"}));
    // The advertising id is sent once in capitals and once in small letters, and neither record
    // may show it. The parentheses build a list of two "-" entries.
    EXPECT_EQ(Values("conversion_info", "idfa"), Texts(2, "-"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Error while parsing AppsFlyer conversion!")));
}

TEST_F(Analytics, TheFileStaysBoundedAndKeepsItsNewestLines) {
    // A hundred records with 10,000 characters of padding come to more than a million bytes. They
    // are appended without launching the game, since the journal needs no running analytics
    // service.
    for (int i = 0; i < 100; ++i)
        AnalyticsJournal::Append(AnalyticsBackend::Hessary, "big", {{"i", i}, {"padding", std::string(10'000, 'x')}});
    EXPECT_LE(file_size(Data / "analytics.jsonl"), AnalyticsJournal::MaxBytes);
    // More than 20 records of this size are over 200,000 bytes, so the trimming may not empty the
    // file almost completely to stay under the limit.
    EXPECT_GT(Count("big"), 20);
    EXPECT_EQ(Values("big", "i").back(), "99");
}

TEST_F(Analytics, AFullDiskCostsOnlyTheEventsItRefusedAndEveryLineStaysWhole) {
    const auto send = [](const std::string& event) { AnalyticsJournal::Append(AnalyticsBackend::Hessary, event, {}); };
    const auto events = [this] {
        Texts read;
        for (const Node& record : AnalyticsJournal::Read(Data.Path()))
            read.push_back(record.Find("event")->Text);
        return read;
    };
    send("before");
    {
        // The limit lasts until the end of the block. It has to be gone before the next send, or
        // "after" would be refused as well.
        const FileSizeLimit full(Data / "analytics.jsonl", 30);
        send("refused");
    }
    EXPECT_THAT(Logged(engine::LogLevel::Warning), Contains(HasSubstr("The analytics event refused is lost")));
    send("after");
    // The refused event leaves nothing behind that could spoil the line written after it.
    EXPECT_THAT(events(), testing::ElementsAre("before", "after"));

    // A crash can cut a line short all the same: the next line begins on its own.
    std::filesystem::resize_file(Data / "analytics.jsonl", file_size(Data / "analytics.jsonl") - 5);
    send("after crash");
    // Cutting 5 bytes took the end of the "after" record, so that record is given up and counted
    // as the 1 skipped line. The new record is still read, because it was not joined to the broken
    // one.
    EXPECT_THAT(events(), testing::ElementsAre("before", "after crash"));
    EXPECT_THAT(Logged(engine::LogLevel::Warning), Contains(HasSubstr("Skipped 1 of the lines of analytics.jsonl")));
}

// The server stands for the collector: IsDead refuses each post, and AnswersLeft is the number of
// posts it will still answer. With AnswersLeft at 1 the first post finds 1 and is stored, the
// second finds 0 and is cut off. While IsDead is set, the budget is not touched.
class ErrorReports : public AppTest {
protected:
    ErrorReports() {
        Server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Headers that promise a body which never comes: a collector that dies as it answers.
            if (IsDead || AnswersLeft-- <= 0)
                return response.set_content_provider(
                    10, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            // The server runs its handlers outside the test's own thread, so the path and the list
            // are changed under the lock. The two switches are atomic for the same reason.
            const std::scoped_lock lock(Mutex);
            Path = request.path;
            Received.push_back(FromJson<LogReport>(request.body));
        });
        // The server has to be started before the reporter is made, since the reporter's
        // configuration takes the port from it.
        Server.Start();
        Reporter.emplace(DebugAnalyticsService::Configuration({"demo", "127.0.0.1", Server.Port()}));
    }

    // The test has to turn the frames itself while the flush is under way. A flush that never
    // ended would keep this loop running.
    void Finish(const RoutineHandle& flush) {
        while (flush.IsRunning())
            RunFrames();
    }

    std::mutex Mutex;
    std::atomic<bool> IsDead = false;
    std::atomic<int> AnswersLeft = std::numeric_limits<int>::max();
    std::string Path;
    std::vector<LogReport> Received;
    // Members are destroyed in reverse order: the reporter goes before the server it posts to, and
    // the server goes before the list, path and lock that its handler uses.
    LocalServer Server;
    std::optional<DebugAnalyticsService> Reporter;
};

TEST_F(ErrorReports, AreGroupedByPlaceTrimmedAndPostedWithTheirDetails) {
    DebugAnalyticsServiceExtensions::SetRunDetails(*Reporter, "story", 2);
    // Both errors come from the same line of code, so they form one report with a count of 2 that
    // keeps the first text.
    for (const char* text : {"first", "second"})
        Log::Error(text);
    Log::Warning("ignored");
    // The leading "Project.Runtime." is dropped, and 513 characters remain. The report keeps 512
    // of them, 511 x and one é. The limit counts characters and not bytes, so an é is not cut in
    // half.
    Log::Error("Project.Runtime." + std::string(511, 'x') + "éé");
    // The byte is not valid UTF-8, and the report must still arrive as JSON that can be read. It
    // is the third of the three reports expected below.
    Log::Error("bad \xff byte");
    Finish(Reporter->Flush());
    // The second flush finds the queue empty, so the number of reports stays at three.
    Finish(Reporter->Flush());

    EXPECT_EQ(Path, Format("/report/demo_{0}/log", Application::Version()));
    ASSERT_EQ(Received.size(), 3u);
    EXPECT_EQ(Received[0].Count, 2);
    EXPECT_EQ(Received[0].Message, "first");
    EXPECT_THAT(Received[0].Stacktrace, HasSubstr("analytics_test.cpp:"));
    EXPECT_EQ(Received[0].Details, (LogDetails{{"Scope", "Match"}, {"Run", "story"}, {"Stage", "2"}}));
    EXPECT_EQ(Received[1].Message, std::string(511, 'x') + "é");
    EXPECT_THAT(Logged(engine::LogLevel::Log), Contains(testing::StartsWith("[POST] http://127.0.0.1:")))
        << "the reports go through the shared client, which logs each request";
    TakeErrors();
}

TEST_F(ErrorReports, ADeadCollectorLosesNoneAndSetsOffNoStorm) {
    IsDead = true;
    DebugAnalyticsServiceExtensions::SetMainMenuDetails(*Reporter);
    Log::Error("kept");
    const RoutineHandle flush = Reporter->Flush();
    EXPECT_TRUE(flush.IsRunning()) << "the caller does not wait for the network";
    Finish(flush);
    // Five seconds give a retry or a chain of new errors time to show. Only the original error and
    // one line about the failed post may be there.
    RunSeconds(5);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("kept"), HasSubstr("[POST]")));

    IsDead = false;
    Finish(Reporter->Flush());
    // The failed post logged an error, which was queued like any other. The collector therefore
    // receives "kept" first and that line second.
    ASSERT_EQ(Received.size(), 2u);
    EXPECT_EQ(Received[0].Message, "kept");
}

TEST_F(ErrorReports, AFailedPostStopsTheFlushAndTheNextPostsTheWholeQueueFromItsStart) {
    DebugAnalyticsServiceExtensions::SetRunDetails(*Reporter, "story", 1);
    Log::Error("first");
    Log::Error("second");
    AnswersLeft = 1;
    Finish(Reporter->Flush());
    const auto messages = [&] {
        std::vector<std::string> all(Received.size());
        std::ranges::transform(Received, all.begin(), &LogReport::Message);
        return all;
    };
    EXPECT_THAT(messages(), testing::ElementsAre("first")) << "nothing is posted after the failure";
    const std::vector<std::string> errors = TakeErrors();
    // Two errors were logged by the test and the third is the failed post. The ASSERT guards
    // errors[2], which is used again below.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_THAT(errors[2], testing::StartsWith("[POST] http://127.0.0.1:"));

    // The failure line was logged on the main thread, so it waits in the queue as one report of its own.
    AnswersLeft = std::numeric_limits<int>::max();
    Finish(Reporter->Flush());
    // "first" arrives twice: it was already accepted, but the failed flush kept the whole queue. A
    // collector has to expect repeats after a failure, while no report is lost.
    EXPECT_THAT(messages(), testing::ElementsAre("first", "first", "second", errors[2]));
    EXPECT_EQ(Received.back().Count, 1);
    EXPECT_EQ(Received.back().Details, (LogDetails{{"Scope", "Match"}, {"Run", "story"}, {"Stage", "1"}}));
    Finish(Reporter->Flush());
    // One report from the broken flush and three from the complete one make 4, and this last flush
    // adds none.
    EXPECT_EQ(Received.size(), 4u) << "a complete flush empties the queue";
}

} // namespace

} // namespace dravelund
