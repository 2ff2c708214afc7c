/*
 * Drives the daily reward calendar in the launched game, and the taking of all ready achievement
 * rewards over small content written for the purpose. The calendar tests act through a screen's
 * view model and then read the scene objects, the stored user record and the wallet. The
 * achievement tests set one kill counter in storage, from which the summing function, the view
 * model and the button all work. Wallet figures are checked as differences from an amount read
 * just before the claim, so the opening balance plays no part.
 */
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "ledger/achievements/achievement_data.h"
#include "shell/storage/providers/achievements_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/ads_stand_in.h"
#include "support/game_test.h"
#include "support/storage_test.h"
#include "support/ui_test.h"
#include "ui/menu/achievements/achievements_view_model.h"
#include "ui/menu/achievements/take_all_button.h"
#include "ui/menu/daily/daily_screen_view.h"
#include "ui/menu/daily/daily_screen_view_model.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/host/main_menu_view_model.h"

namespace dravelund {
namespace {

using testing::ElementsAre;

class DailyScreen : public GameTest {
protected:
    // The calendar is opened through the main menu's own command, so the state machine is in its
    // daily state when a test body begins.
    void SetUp() override {
        Launch();
        Resolve<MainMenuViewModel>().DailyRewards();
        RunSeconds(1);
    }

    static DailyScreenViewModel& Model() { return Resolve<DailyScreenViewModel>(); }
    // Paths start at the object that carries the view. The screen and the path both have to exist,
    // since the result is dereferenced at once.
    static GameObject& View(std::string_view path) {
        return *Scenes::FindFirst<DailyScreenView>()->GetObject().Find(std::string(path));
    }
    static UserData& User() { return StorageService::Instance().User().Data(); }
    // Reads the wallet afresh at each call, so a test has to keep the earlier amount in a local to
    // compare with.
    static int Gold() { return StorageService::Instance().Wallet().Gold().Value(); }

    // Each day of the calendar as claimed (x), today's (!) or locked (-).
    static std::string Days() {
        std::string days;
        // Hidden children are passed over, so the string has one letter for each shown day. The
        // claimed mark is asked first and wins over the lock; today is the day that wears neither.
        // Three days claimed and the fourth still waiting read "xxx----".
        for (const GameObject* day : View("Popup/Body/Days/Content").Children()) {
            if (!day->ActiveSelf()) continue;
            days += day->Find("Claimed")->ActiveSelf() ? 'x' : day->Find("Locked")->ActiveSelf() ? '-' : '!';
        }
        return days;
    }
};

TEST_F(DailyScreen, TheHubOpensTheCalendarOnTodayAndAPlainClaimTakesIt) {
    EXPECT_NE(dynamic_cast<DailyScreenState*>(Resolve<MainMenuStateMachine>().ActiveState()), nullptr);
    EXPECT_EQ(Days(), "!------");
    // Compared with the model and not with a fixed value, so the check holds whether or not an ad
    // is ready.
    EXPECT_EQ(View("Popup/Body/Default/CollectWithAd").GetComponent<Button>()->Interactable(), Model().IsAdAvailable());
    EXPECT_TRUE(View("Popup/Body/Default").ActiveSelf());
    EXPECT_FALSE(View("Popup/Body/Midas").ActiveSelf());

    const int gold = Gold();
    Model().ClaimReward();
    // 200 is the first day's gold, the same amount its label lists.
    EXPECT_EQ(Gold(), gold + 200);
    EXPECT_EQ(Days(), "x------");
    EXPECT_FALSE(View("Popup/Body/Default/Collect").ActiveSelf());
    EXPECT_TRUE(View("Popup/Body/Countdown").ActiveSelf());

    Model().ExitDailyScreen();
    EXPECT_NE(dynamic_cast<MainMenuState*>(Resolve<MainMenuStateMachine>().ActiveState()), nullptr);
}

// The gold takes the first line and the keys the second, also on a day of keys alone.
TEST_F(DailyScreen, EachDayListsItsGoldAndThenItsKeysOnTheNextLine) {
    std::vector<std::string> rewards;
    for (const GameObject* day : View("Popup/Body/Days/Content").Children())
        if (day->ActiveSelf()) rewards.push_back(day->Find("Reward")->GetComponent<Label>()->Text());
    EXPECT_THAT(rewards, ElementsAre("<sprite=0>\u00A0200", "\n<sprite=1>\u00A03", "<sprite=0>\u00A0400",
                                     "<sprite=0>\u00A0300\n<sprite=1>\u00A03", "<sprite=0>\u00A0700",
                                     "\n<sprite=1>\u00A08", "<sprite=0>\u00A01200\n<sprite=1>\u00A010"));
}

// The phone's clock set back while the calendar shows a claim: the calendar refuses it and the screen catches up.
TEST_F(DailyScreen, AClaimNoLongerDueGivesNothingAndShowsTheCountdown) {
    ASSERT_TRUE(View("Popup/Body/Default/Collect").ActiveSelf());
    // Written straight into the record, past the model, so the collect button is still up when the
    // claim comes.
    User().DailyRewardData.NextRewardUnlockTime = DateTime::UtcNow() + TimeSpan::FromHours(5);
    const int gold = Gold();
    Model().ClaimReward();
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot claim daily reward twice")) << "the calendar refuses it";
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Days(), "-------") << "nothing claimed, and the first day still ahead";
    EXPECT_FALSE(View("Popup/Body/Default/Collect").ActiveSelf());
    EXPECT_TRUE(View("Popup/Body/Countdown").ActiveSelf());
}

TEST_F(DailyScreen, ThePassingCountdownRefreshesTheScreenAndAPlayerWithoutAdsTakesItDoubled) {
    // The index counts from zero: 2 means that three days are claimed.
    User().DailyRewardData.LastClaimedRewardIdx = 2;
    User().DailyRewardData.NextRewardUnlockTime = DateTime::UtcNow() + TimeSpan::FromSeconds(3);
    User().IapStorageData.DidBuyDisableAds = true;
    // Hiding and showing again makes the screen take up the record edited above.
    Model().Hide();
    Model().Show();
    // This reading, at half a second, falls inside the three second wait; the next, at 5.5
    // seconds, lies beyond it.
    RunSeconds(0.5);
    EXPECT_EQ(Days(), "xxx----");
    EXPECT_TRUE(View("Popup/Body/Countdown").ActiveSelf());
    EXPECT_FALSE(View("Popup/Body/Midas/Collect").ActiveSelf());

    RunSeconds(5);
    EXPECT_EQ(Days(), "xxx!---") << "day 4 became today's by itself";
    EXPECT_FALSE(View("Popup/Body/Countdown").ActiveSelf());
    EXPECT_TRUE(View("Popup/Body/Midas").ActiveSelf());
    EXPECT_FALSE(View("Popup/Body/Default").ActiveSelf());

    const int gold = Gold();
    Model().ClaimRewardWithMidas();
    EXPECT_EQ(Gold(), gold + 2 * 300) << "day 4's gold, doubled, with no ad";
    EXPECT_EQ(Days(), "xxxx---");
}

TEST_F(DailyScreen, AWatchedAdDoublesTheClaimOnlyWhileItsScreenIsThere) {
    // Always ready, and answering only when the test says, as a real ad answers seconds later.
    AdsStandIn ads;
    ads.Ready.SetValue(true);
    ads.Holds = true;
    std::optional<DailyScreenViewModel> gone(std::in_place, Resolve<MainMenuStateMachine>(), ads,
                                             Resolve<IDailyRewardService>());
    gone->ClaimRewardWithAd();
    gone.reset();
    const int gold = Gold();
    // The answer now comes for a model that no longer exists: it must neither reach into it nor
    // pay.
    ads.Held();
    EXPECT_EQ(Gold(), gold) << "the menu went before the ad answered";
    EXPECT_TRUE(Model().CanCollectReward());

    // The same steps with the model still alive, to show that its absence alone held the reward
    // back above.
    DailyScreenViewModel there(Resolve<MainMenuStateMachine>(), ads, Resolve<IDailyRewardService>());
    there.ClaimRewardWithAd();
    ads.Held();
    EXPECT_EQ(Gold(), gold + 2 * 200);
    EXPECT_FALSE(Model().CanCollectReward());
}

// Two achievements over one kill counter: gold at 2 kills and keys at 9; mind dust at 2.
class TakeAll : public WithStorage<UiTest> {
protected:
    TakeAll() {
        // The parts are keyed by the kills they need, kept low so that a few kills reach them. The
        // withDust list takes everything from all and replaces only its achievements.
        WriteContent("goals", R"(
kills: {type: KillAnyEnemyAchievementData,
        parts: {2: {reward: {currency: Gold, reward: 300}, description: achievement.kills.500},
                9: {reward: {currency: Key, reward: 2}, description: achievement.kills.2500}}}
dust: {type: KillAnyEnemyAchievementData,
       parts: {2: {reward: {currency: MindDust, reward: 5}, description: achievement.kills.500}}}
all: {type: AchievementsSo, achievements: [goals/kills], killEnemyAchievements: [], completeStageAchievements: [],
      heroLevelAchievements: [], killBossAchievementsData: [], abilityAchievementsData: []}
withDust: {like: all, achievements: [goals/kills, goals/dust]}
)");
        _achievements = Content::Load<AchievementsSo>("goals/all");
    }

    // Sets the count and does not add to it: Kill(3) after Kill(1) leaves 3, not 4.
    void Kill(int count) {
        Storage().Achievements().Data().KillAnyEnemyAchievementStorageData.KilledEnemiesCount = count;
    }
    // Builds a new model at each call. What one of them takes is seen by the next because both
    // work on the same storage.
    AchievementsViewModel Model() { return AchievementsViewModel(*_achievements, _states, Storage()); }
    ReadyAchievementRewards Ready() {
        return SumReadyRewards(_achievements->BaseAchievements(), AchievementRecordsOf(Storage()));
    }

    AssetRef<AchievementsSo> _achievements;
    MainMenuStateMachine _states;
};

// One kill is short of the first part, three reach it and ten reach both, so the sum goes from
// nothing to 300 gold and then to 300 gold with 2 keys.
TEST_F(TakeAll, TheButtonSumsEveryReadyPartAndTakingEverythingEmptiesIt) {
    Kill(1);
    EXPECT_TRUE(Ready().IsEmpty());
    Kill(3);
    EXPECT_EQ(Ready().Gold, 300);
    EXPECT_EQ(Ready().Keys, 0);

    Kill(10);
    EXPECT_EQ(Ready().Gold, 300);
    EXPECT_EQ(Ready().Keys, 2);
    const int gold = Model().GoldAmount(), keys = Model().KeyAmount();
    Model().TakeEverything();
    EXPECT_EQ(Model().GoldAmount(), gold + 300);
    EXPECT_EQ(Model().KeyAmount(), keys + 2) << "both parts, in one press";
    EXPECT_TRUE(Ready().IsEmpty());
    EXPECT_FALSE(_achievements->BaseAchievements()[0]->HasReward(AchievementRecordsOf(Storage())));
}

TEST_F(TakeAll, TheButtonIsDimmedWithNothingReadyAndShowsOnlyTheCurrenciesThatAre) {
    // Active and Inactive are bare objects, there only for the view to switch between.
    Show(R"(
        TakeAll:
          size: [600, 160]
          components:
            - Button
            - TakeEverythingAchievementsRewardButtonView:
                {button: ., activeView: Active, inactiveView: Inactive, currencyText: Label,
                 currencyToStringSo: tables/currencies_plain}
          children:
            Active: {}
            Inactive: {}
            Label: {components: [Label, LocalizedTextWithParameters: {key: achievements.take_all}]})");
    auto& button = At<TakeEverythingAchievementsRewardButtonView>("TakeAll");
    Kill(1);
    button.Setup(_achievements->BaseAchievements(), Storage());
    EXPECT_FALSE(At<Button>("TakeAll").Interactable());
    EXPECT_TRUE(At("TakeAll/Inactive").GetObject().ActiveSelf());
    EXPECT_FALSE(At("TakeAll/Active").GetObject().ActiveSelf());

    Kill(3);
    // The counter was changed directly in storage, so the button is told to work out its sum
    // again.
    button.UpdateView();
    EXPECT_TRUE(At<Button>("TakeAll").Interactable());
    EXPECT_TRUE(At("TakeAll/Active").GetObject().ActiveSelf());
    const std::string gold = At<Label>("TakeAll/Label").PlainText();
    EXPECT_THAT(gold, testing::HasSubstr("300"));
    EXPECT_THAT(gold, testing::Not(testing::HasSubstr("   "))) << "no keys, so no gap for them";
    Kill(10);
    button.UpdateView();
    // With both currencies ready, three spaces part the gold from the keys; the check above relies
    // on the same gap being absent.
    EXPECT_THAT(At<Label>("TakeAll/Label").PlainText(), testing::HasSubstr("   "));
}

TEST_F(TakeAll, AReadyMindDustRewardIsLeftOutWithAnError) {
    _achievements = Content::Load<AchievementsSo>("goals/withDust");
    Kill(3);
    // Three kills make the gold and the mind dust ready together. The sum keeps the gold and
    // reports the other currency, and does not give up on the whole.
    EXPECT_EQ(Ready().Gold, 300);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Unsupported currency reward MindDust")));
}

} // namespace
} // namespace dravelund
