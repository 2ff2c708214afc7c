#include "backends/reminders.h"
#include "backends/sign_in.h"
#include "backends/stand_in.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "platform/files.h"
#include "shell/localisation/localization_key.h"
#include "shell/online/authentication_service.h"
#include "shell/online/cloud_storage.h"
#include "shell/online/heat_leaderboard_obf.h"
#include "shell/online/leaderboard_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/save_file.h"
#include "shell/storage/user_data/data_saver.h"
#include "shell/storage/wallet/purchasers.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/file_size_limit.h"
#include "support/game_test.h"

namespace dravelund {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Online : public GameTest {
protected:
    // Looks the wallet up on each call, so that no test holds on to a reference across a Restart
    // or a replaced save.
    static WalletProvider& Purse() { return Resolve<IStorageService>().Wallet(); }
};

TEST_F(Online, SignInFallsBackToAnonymousAndThenToPlayingOffline) {
    // Only the platform's sign-in fails in the first run, which leaves the anonymous session. The
    // second run fails both and is left with no session at all.
    StandIn::SetMode("platformSignIn", StandInMode::Fail);
    Launch();
    EXPECT_TRUE(Resolve<AuthenticationService>().IsConnected());
    EXPECT_EQ(Resolve<AuthenticationService>().GetPlayerName(), "Anonymous");

    Restart();
    // Both modes are set after Restart and before Launch, as the sign-in happens during the
    // launch.
    StandIn::SetMode("platformSignIn", StandInMode::Fail);
    StandIn::SetMode("signIn", StandInMode::Fail);
    Launch();
    const auto& authentication = Resolve<AuthenticationService>();
    // Two failed attempts make one logged error, not two.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(authentication.GetPlayerId() + authentication.GetPlayerName(), "");
    EXPECT_FALSE(LeaderboardService::Instance().IsLeaderboardReady());
    // Without a session the download reports false; it must not throw, since the game goes on
    // offline.
    EXPECT_FALSE(Await(Resolve<ICloudStorage>().DownloadData()));
}

TEST_F(Online, TheGameCenterWayNeverSignsThePlayerIn) {
    AppleGameCenterAuth verification;
    EXPECT_FALSE(Await(verification.Login()));
    // Joined into one string, the four fields are empty only if each of them is.
    EXPECT_EQ(verification.Signature + verification.TeamPlayerID + verification.Salt + verification.PublicKeyUrl, "");
    EXPECT_EQ(verification.Timestamp, 0u);

    StandIn::SetMode("platformSignIn", StandInMode::Fail);
    Launch();
    auto& authentication = Resolve<AuthenticationService>();
    EXPECT_FALSE(Await(authentication.ApplePlayAuth()));
    EXPECT_EQ(authentication.GetPlayerName(), "Anonymous") << "the session from the start-up stays";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "it stops at the verification, before asking for a session";
}

TEST_F(Online, TheCloudCopyStaysAsItWasUploadedAndCanBeBroughtBack) {
    Launch();
    auto& cloud = Resolve<ICloudStorage>();
    auto& storage = Resolve<IStorageService>();
    EXPECT_EQ(CloudStorage::Instance().Get(), &cloud) << "reached without the services";
    // Nothing has been uploaded or downloaded in this run, so there is no copy to put in place,
    // and the call throws instead of wiping the save.
    EXPECT_EQ(ErrorOf([&] { cloud.OverrideLocalSave(); }), "Cloud data is missing");
    Purse().Add(CurrencyEnum::Gold, 30);
    // Gives the save time to take in the new gold before it is uploaded.
    RunSeconds(1);
    ASSERT_TRUE(Await(cloud.UploadData()));
    const std::pair uploaded(storage.GetSaveId(), storage.GetSaveDate());

    // Each round raises the gold from 30 to 35 and brings it back to 30. The second round matters:
    // if the restored save shared its data with the cloud's copy, the gold added after the first
    // restore would change the copy too.
    for (int round = 0; round < 2; ++round) {
        Purse().Add(CurrencyEnum::Gold, 5);
        RunSeconds(1);
        // The local save moves on while the copy keeps the number and date of its upload.
        EXPECT_GT(storage.GetSaveId(), uploaded.first);
        EXPECT_EQ(std::pair(cloud.GetSaveId(), cloud.GetSaveDate()), uploaded);
        cloud.OverrideLocalSave();
        EXPECT_EQ(Purse().Gold().Value(), 30);
    }

    Await(cloud.DeleteData());
    EXPECT_FALSE(Await(cloud.DownloadData()));
}

TEST_F(Online, ANewerCloudCopyThatCannotBeInstalledDoesNotStopTheStartUp) {
    Launch();
    StorageData newer = Resolve<IStorageService>().GetStorageData();
    // Far above the number of the save just made, so the start-up takes the cloud's copy for the
    // newer one.
    newer.SaveId = 900;
    std::filesystem::create_directories(Data / "cloud");
    platform::WriteFileSafely(Data / "cloud/GAME_DATA.json", ToJson(newer));

    Restart();
    // Built inside the optional so that reset can lift the limit in the middle of the test. Until
    // then the launch cannot write a file of any real size.
    std::optional<FileSizeLimit> full(std::in_place, 16);
    Launch();
    RunSeconds(1);
    EXPECT_FALSE(TakeErrors().empty());
    // The purchaser can be reached without an exception, which shows that the start-up got past
    // the failed copy.
    EXPECT_EQ(ErrorOf(DataSaver::Purchaser), "");
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("[GameStartupData]")));

    // The save that it would replace found no room to be kept, so the copy waits for a launch with room.
    EXPECT_LT(Resolve<IStorageService>().GetSaveId(), 900);
    full.reset();
    RunSeconds(5);
    // Reads the file anew on each call, so it tells what was really written and not what the game
    // holds in memory. It throws if there is no record to read.
    const auto onDisk = [&] {
        std::optional<StorageData> record;
        JsonLoader(Data / "data.sav").TryLoad(record);
        return record.value().SaveId;
    };
    // Room alone does not bring the copy in during this run: the five seconds of saving continue
    // from the old number.
    EXPECT_LT(onDisk(), 900) << "the save goes on as it was";
    Restart();
    Launch();
    RunSeconds(1);
    // At least 900 and not exactly 900, as the game may have saved again on top of the copy.
    EXPECT_GE(onDisk(), 900) << "taken at the next launch";
}

TEST_F(Online, ACloudCopyIsReadByTheRulesOfTheSaveAndAgainstIt) {
    Launch();
    Purse().Add(CurrencyEnum::Gold, 30);
    RunSeconds(1);
    StorageData newer = Resolve<IStorageService>().GetStorageData();
    newer.SaveId = 900;
    // A complete record to start from: the later cases each spoil one thing in it, so the reason
    // for the refusal is known.
    const std::string whole = ToJson(newer);
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string json = whole;
        // Replaces the first match only. The text must occur in the record, as replace throws when
        // find comes back with npos.
        return json.replace(json.find(from), from.size(), to);
    };
    Node withoutGold = ParseJson(whole);
    withoutGold.Find("Wallet")->Remove("Gold");
    // Each pair is a record and the reason that its refusal must name. The numbers are all above
    // the local save's, so a high SaveId alone must not get a record in. The fourth holds a
    // complete record one level too deep, and the last has a letter outside ASCII in a member's
    // name.
    const std::pair<std::string, std::string> refused[] = {
        {R"({"SaveId":99999})", "no SaveMethodVersion"},
        {R"({"SaveId":99999,"Future":1})", "no SaveMethodVersion"},
        {R"({"SaveId":99999,"SaveMethodVersion":3})", "lacks SaveTime"},
        {R"({"Saved":)" + whole + "}", "no SaveMethodVersion"},
        {WriteJson(withoutGold), "Wallet lacks Gold"},
        {changed(R"("Gold")", "\"G\xc3\xb6ld\""), "a name holds a byte"},
    };
    auto& cloud = Resolve<ICloudStorage>();
    std::filesystem::create_directories(Data / "cloud");
    for (const auto& [json, reason] : refused) {
        platform::WriteFileSafely(Data / "cloud/GAME_DATA.json", json);
        EXPECT_FALSE(Await(cloud.DownloadData())) << reason;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("The cloud's copy is refused"), HasSubstr(reason))));
        // A refused copy leaves nothing behind, not even its number.
        EXPECT_EQ(cloud.GetSaveId(), 0);
    }
    // The same unknown member as in the second refused record, but here everything required is
    // present as well.
    platform::WriteFileSafely(Data / "cloud/GAME_DATA.json",
                              changed(R"("SaveId":900,)", R"("SaveId":900,"Future":1,)"));
    EXPECT_TRUE(Await(cloud.DownloadData())) << "an unknown member is kept for a later version";
    EXPECT_EQ(cloud.GetSaveId(), 900);
}

TEST_F(Online, TheLogQuotesNoSaveRecordAndOnlyTheStartOfAFile) {
    Launch();
    auto& cloud = Resolve<ICloudStorage>();
    ASSERT_TRUE(Await(cloud.UploadData()));
    ASSERT_TRUE(Await(cloud.DownloadData()));
    const std::string record = platform::ReadFile(Data / "cloud/GAME_DATA.json").value();
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(testing::MatchesRegex("Downloaded data from cloud: [0-9]+ bytes")));
    // The first twelve characters stand for the whole record: if they are not in the log, it was
    // not quoted from its start.
    EXPECT_THAT(platform::ReadFile(Data / "game.log").value(), testing::Not(HasSubstr(record.substr(0, 12))));

    Restart();
    // A file of over a million characters where the player's id is expected. A log below 20,000
    // bytes proves that only a short piece of it was quoted.
    platform::WriteFileSafely(Data / "account.txt", std::string(1 << 20, '#') + "\nnot an id");
    Launch();
    EXPECT_THAT(Logged(LogLevel::Log), Contains(HasSubstr("PlayerId: ####")));
    EXPECT_LT(file_size(Data / "game.log"), 20'000u);
}

TEST_F(Online, TheLeaderboardIsMadeBeforeSignInAndAgainOnceTheStartUpGetsToIt) {
    Launch();
    // Collects the readiness lines in the order in which they were logged: the first service
    // reports before the sign-in, the second after it.
    std::vector<std::string> readiness;
    std::ranges::copy_if(Logged(LogLevel::Log), std::back_inserter(readiness),
                         [](const std::string& line) { return line.starts_with("Leaderboard ready: "); });
    EXPECT_THAT(readiness, ElementsAre("Leaderboard ready: False", "Leaderboard ready: True"));
    // Resolve finds the early service, which stays not ready, while Instance gives the one that
    // the start-up made later. Code that needs the board has to use Instance.
    EXPECT_FALSE(Resolve<LeaderboardService>().IsLeaderboardReady()) << "the root's is made before sign-in";
    EXPECT_TRUE(LeaderboardService::Instance().IsLeaderboardReady());

    std::string project = *platform::ReadFile(ContentFolder / "scenes/project.yaml");
    const std::string board = "leaderboard: {googleHeatLeaderboardId: heat";
    // Without this check a missing text would go unnoticed: npos plus the length wraps round to a
    // small number, and the flag would land near the start of the scene.
    ASSERT_NE(project.find(board), project.npos);
    project.insert(project.find(board) + board.size(), ", enableLeaderboard: false");
    WriteContent("scenes/project", project);
    Restart();
    Launch();
    EXPECT_THAT(Logged(LogLevel::Log), Contains("Disable leaderboard"));
    EXPECT_FALSE(LeaderboardService::Instance().IsLeaderboardReady()) << "even for a player who is signed in";
}

TEST_F(Online, TheTimeAStartUpLineTakesCountsForNeitherStep) {
    Owner listening;
    // Moves the clock on while the storage step's line is being written, as a slow log would. If
    // the next step were timed from before that write, the five would show up in its figure.
    Log::Written().Subscribe(&listening, [this](const LogEntry& entry) {
        if (entry.Message.starts_with("Init: [Storage]")) TestClock->Advance(5);
    });
    Launch();
    const std::vector<std::string> lines = Logged(LogLevel::Warning);
    const auto settings = std::ranges::find_if(
        lines, [](const std::string& line) { return line.starts_with("Init: [Application Settings]"); });
    // Must hold before the line is read through the iterator below.
    ASSERT_NE(settings, lines.end());
    EXPECT_THAT(*settings, testing::EndsWith(" +0.00")) << "nothing waits between the two steps";
}

TEST_F(Online, TheLeaderboardKeepsTheBestHonestScore) {
    Launch();
    ILeaderboardController& board = LeaderboardService::Instance().LeaderboardController();
    // The best score comes in the middle, so the board must neither keep the first nor let the
    // later 12 replace 112.
    for (const int score : {7, 112, 12})
        EXPECT_TRUE(Await(board.ReportHeatScore(HeatLeaderboardObf::To(score))));
    // A plain number is not in the encoded form that To gives, so it is refused and never compared
    // with the best score.
    EXPECT_FALSE(Await(board.ReportHeatScore("999")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not a heat score")));
    EXPECT_EQ(HeatLeaderboardObf::To(12), "lpU=");

    EXPECT_THAT(Await(board.LoadHeatLeaderboard(10)), ElementsAre(testing::FieldsAre(1, "Local player", 112)));
    const std::vector<std::string> lines = Logged(LogLevel::Log);
    // Takes everything from the first "Result" to the end of the log, so an extra line after the
    // listing would fail the check as well.
    EXPECT_THAT(std::vector(std::ranges::find(lines, "Result"), lines.end()),
                ElementsAre("Result", "1: Local player 112", "Result: \np1: nLocal player s112"));
    StandIn::SetMode("leaderboard", StandInMode::Fail);
    EXPECT_FALSE(Await(board.ReportHeatScore(HeatLeaderboardObf::To(200))));
    // The two calls fail differently: a report gives false, while loading throws. Together they
    // log one error.
    EXPECT_NE(ErrorOf([&] { Await(board.LoadHeatLeaderboard(10)); }), "");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

// The text is read back as any decimal number, zeros in front and all; what is not Base64 of one is refused.
TEST(HeatScoreText, ReadsAnyDecimalNumberAndNothingElse) {
    EXPECT_EQ(HeatLeaderboardObf::From("lpU="), 12);
    EXPECT_EQ(HeatLeaderboardObf::From("l5aV"), 12) << "the digits 012";
    // In order: nothing, padding left out, two encoded numbers in a row, a character outside the
    // Base64 alphabet, too much padding, padding alone, and padding in the wrong place.
    for (const std::string_view text : {"", "lpU", "lpU=lpU=", "l*U=", "lpU==", "====", "lp=U"})
        EXPECT_NE(ErrorOf([&] { HeatLeaderboardObf::From(text); }), "") << text;
    // The smallest int is the hard one: its digits without the sign are one more than the largest
    // int, so they cannot be read first and negated afterwards.
    for (const int score : {0, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
        EXPECT_EQ(HeatLeaderboardObf::From(HeatLeaderboardObf::To(score)), score);
}

TEST_F(Online, EachLaunchPlansAMonthOfReminders) {
    // Reads the plan from disk on each call and checks its size every time: 7 and 31 make 38
    // reminders, so a new launch has to replace the old plan and not add to it.
    const auto reminder = [&](int id) {
        const Node plan = ParseJson(*platform::ReadFile(Data / "reminders.json"));
        EXPECT_EQ(plan.Find("reminders")->AsMap().size(), 7u + 31u);
        return FromJson<Reminder>(WriteJson(*plan.Find("reminders")->Find(ToText(id))));
    };
    // Both times are taken in UTC, so the machine's time zone does not shift the result.
    const auto hoursTo = [&](int id) {
        return (reminder(id).FireTime.ToUniversalTime() - DateTime::UtcNow()).TotalHours();
    };

    Launch();
    RunSeconds(1);
    // Accepts from 4.1 to 6.3 hours.
    EXPECT_NEAR(hoursTo(9000), 5.2, 1.1) << "an empty stockpile takes a little over four hours";
    // Thirty days and five hours are 725 hours, so from 720.9 to 729.1 passes: the last of the
    // daily reminders lies a month ahead.
    EXPECT_NEAR(hoursTo(11030), 30 * 24 + 5, 4.1);
    // The first launch must pick another text than first1; the launch after it gets that one.
    EXPECT_NE(reminder(11000).Text, LocalizationKey("notification.first1").GetString());

    Relaunch();
    EXPECT_EQ(reminder(11000).Text, LocalizationKey("notification.first1").GetString());
}

} // namespace
} // namespace dravelund
