/*
 * Checks how a finished story is paid and how its pop-up takes turns with other overlays of the
 * menu, using the services of a launched game. The reward tests set the completed stages in the
 * hero's stored record, run the check and read the wallet and the record back. The pop-up tests
 * show or close the pop-up, let frames run, and then look at its Root object and at the overlay
 * lock in the menu context, which the service and the test share.
 */
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "gameplay/actors/hero_data.h"
#include "meta/comics/comic_data.h"
#include "meta/rewards/reward_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/story/story_progress_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/records/hero_records.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/story/story_progress_popup.h"
#include "ui/menu/story/story_progress_popup_view.h"
#include "ui/menu/story/story_progress_service.h"

namespace dravelund {
namespace {

class StoryProgress : public GameTest {
protected:
    void SetUp() override {
        Launch();
        // The helpers below name the hero "orphan", so that hero has to be the chosen one, or the
        // stages they set would belong to somebody who is not being played.
        Startup().SetHero(*Content::Load<HeroData>("heroes/orphan/hero"));
    }

    static IGameStartupService& Startup() { return Resolve<IGameStartupService>(); }
    // Gives a reference into the storage, so an assignment to a field changes the record itself.
    // The record is looked up at each call, which lets a test use this again after Relaunch, but
    // it must exist, as the result is dereferenced at once.
    static StoryModeData& Story() {
        return Resolve<IStorageService>().HeroesProvider().GetHeroData("orphan")->StoryModeData;
    }
    static int Stages() { return Startup().TryGetHeroStoryScenario("orphan")->StagesCount(); }
    static int Gold() { return Resolve<IStorageService>().Wallet().Gold().Value(); }
    static void EnterMenu() { Resolve<IStoryProgressService>().GiveAvailableRewards(); }
    // Gives the class behind the interface, on which the tests call Show and Model. A cast to a
    // reference throws std::bad_cast on another class, where a cast to a pointer would give null.
    static StoryProgressService& Service() {
        return dynamic_cast<StoryProgressService&>(Resolve<IStoryProgressService>());
    }
};

TEST_F(StoryProgress, AFinishedStoryPaysOnceAndTheHeroDescendsNext) {
    Story().CompletedStageNumber = Stages();
    const int gold = Gold();
    EnterMenu();
    EXPECT_EQ(Gold(), gold + 1500);
    EXPECT_TRUE(Story().IsRewardReceived);
    EXPECT_EQ(Startup().RunScenario()->GameMode(), GameModeEnum::Descent);
    // The record now says that the reward was received, so a second check must leave the wallet at
    // gold + 1500, not gold + 3000.
    EnterMenu();
    EXPECT_EQ(Gold(), gold + 1500) << "paid once";
    RunSeconds(1);
    Relaunch();
    EXPECT_TRUE(Story().IsRewardReceived) << "saved";
}

TEST_F(StoryProgress, AnUnfinishedStoryOrTheTutorialPaysNothing) {
    const int gold = Gold();
    Story().CompletedStageNumber = Stages() - 1;
    EnterMenu();
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Startup().RunScenario()->GameMode(), GameModeEnum::Story);

    // The story is finished now, so the tutorial as run scenario is what keeps the reward back.
    // The flag has to stay false too, or a later check would take the reward as paid.
    Story().CompletedStageNumber = Stages();
    Startup().SetRunScenario(Content::Load<RunScenario>("scenarios/registry/tutorial"));
    EnterMenu();
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(Story().IsRewardReceived);
}

TEST_F(StoryProgress, AHeroWithoutARecordEndsTheCheckInSilence) {
    // The stages are set before the record goes, because Story() needs the record.
    Story().CompletedStageNumber = Stages();
    Resolve<IStorageService>().GetStorageData().HeroesData.Heroes.Remove("orphan");
    const int gold = Gold();
    EnterMenu();
    EXPECT_EQ(Gold(), gold);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(StoryProgress, TheFirstComicPartDarkensTheMenuAtOnce) {
    auto& context = Resolve<MainMenuContext>();
    StoryModeProgressViewModel story(Startup(), Resolve<IStorageService>(), Resolve<IRewardService>(),
                                     Resolve<StoryModeRewardData>(), Resolve<comics::ComicRegistry>(), context);
    // No frame runs between this call and the check, so the canvas has to be disabled within the
    // call itself.
    story.ShowFirstComicPart();
    EXPECT_FALSE(context.RootCanvas().Enabled()) << "not only once the comic has loaded";
}

TEST_F(StoryProgress, TheStoryCurrencyIsPaidByThePopupOrRefusedForAHeroTheTableLacks) {
    const auto popup = [](StoryModeRewardData& rewards) {
        return StoryModeProgressViewModel(Startup(), Resolve<IStorageService>(), Resolve<IRewardService>(), rewards,
                                          Resolve<comics::ComicRegistry>(), Resolve<MainMenuContext>());
    };
    const int gold = Gold();
    popup(Resolve<StoryModeRewardData>()).GetCurrency();
    EXPECT_EQ(Gold(), gold + 1500);

    StoryModeRewardData noRewards;
    // The refusal comes before any payment: the gold stays where the first call left it.
    EXPECT_EQ(ErrorOf([&] { popup(noRewards).GetCurrency(); }), "The hero has no story reward");
    EXPECT_EQ(Gold(), gold + 1500);
}

TEST_F(StoryProgress, ThePopupWaitsItsTurnAndHoldsTheOverlayLock) {
    auto& context = Resolve<MainMenuContext>();
    // The lock is taken first, so that the pop-up finds it held. Its view exists while it waits,
    // with Root switched off, which is why it can be found before the lock is released.
    context.EnableNotificationLock();
    auto& story = Service();
    story.Show();
    RunSeconds(0.5);
    GameObject& popup = Scenes::FindFirst<StoryModeProgressPopupView>()->GetObject();
    EXPECT_FALSE(popup.Find("Root")->ActiveSelf());
    context.DisableNotificationLock();
    RunSeconds(0.5);
    EXPECT_TRUE(popup.Find("Root")->ActiveSelf());
    // The test has given its own lock back by now, so the lock held here is the pop-up's.
    EXPECT_TRUE(context.OverlayNotificationLock().Value());
}

TEST_F(StoryProgress, ClosingThePopupLetsTheNextOverlayIn) {
    auto& context = Resolve<MainMenuContext>();
    auto& story = Service();
    story.Show();
    RunSeconds(0.5);
    // Each showing has its own view.
    const auto popup = [] { return Scenes::FindFirst<StoryModeProgressPopupView>()->GetObject().Find("Root"); };
    // Raising OnClick goes past the touch input, so Close can be pressed even while Root is
    // inactive; the second press below depends on that.
    const auto close = [&] { popup()->Find("Popup/Close")->GetComponent<Button>()->OnClick.Raise(); };
    ASSERT_TRUE(context.OverlayNotificationLock().Value());

    close();
    RunSeconds(0.5);
    EXPECT_FALSE(popup()->ActiveSelf());
    EXPECT_FALSE(context.OverlayNotificationLock().Value()) << "what was queued behind the pop-up gets its turn";

    // The next overlay's lock outlives a second press on a pop-up that has already gone.
    context.EnableNotificationLock();
    close();
    EXPECT_TRUE(context.OverlayNotificationLock().Value());
    context.DisableNotificationLock();
    story.Show();
    RunSeconds(0.5);
    EXPECT_TRUE(popup()->ActiveSelf()) << "shown again";
    close();
    RunSeconds(0.5);
    EXPECT_FALSE(context.OverlayNotificationLock().Value());
}

TEST_F(StoryProgress, EachShowingMakesAFreshPopupAndTheLastOneGoes) {
    auto& context = Resolve<MainMenuContext>();
    auto& story = Service();
    story.Show();
    RunSeconds(0.5);
    // A Ref turns false when its object is destroyed, which the check below uses; a plain pointer
    // would be left dangling.
    const Ref<StoryModeProgressPopupView> first = Scenes::FindFirst<StoryModeProgressPopupView>();
    ASSERT_TRUE(first);
    ASSERT_TRUE(context.OverlayNotificationLock().Value());

    // Shown again before it was closed: it must not wait behind its own lock.
    Story().CompletedStageNumber = Stages() - 1;
    story.Show();
    RunSeconds(0.5);
    EXPECT_FALSE(first) << "the last view is destroyed";
    ASSERT_EQ(Scenes::FindAll<StoryModeProgressPopupView>().size(), 1U);
    EXPECT_EQ(story.Model()->CompletedStageNumber, Stages() - 1) << "the progress is read anew";
    GameObject& popup = Scenes::FindFirst<StoryModeProgressPopupView>()->GetObject();
    EXPECT_TRUE(popup.Find("Root")->ActiveSelf());
    popup.Find("Root/Popup/Close")->GetComponent<Button>()->OnClick.Raise();
    RunSeconds(0.5);
    EXPECT_FALSE(popup.Find("Root")->ActiveSelf());
    EXPECT_FALSE(context.OverlayNotificationLock().Value());
}

TEST_F(StoryProgress, TheEndedMenuLeavesThePopupToItself) {
    auto& context = Resolve<MainMenuContext>();
    auto& story = Service();
    const auto root = [] { return Scenes::FindFirst<StoryModeProgressPopupView>()->GetObject().Find("Root"); };

    // A showing that still waits for its turn ends with the menu.
    context.EnableNotificationLock();
    story.Show();
    Resolve<IStoryProgressService>().Dispose();
    context.DisableNotificationLock();
    RunSeconds(0.5);
    EXPECT_FALSE(root()->ActiveSelf());
    EXPECT_FALSE(context.OverlayNotificationLock().Value());

    story.Show();
    RunSeconds(0.5);
    ASSERT_TRUE(root()->ActiveSelf());
    Resolve<IStoryProgressService>().Dispose();
    // The service still gives its model after Dispose, but Close and Hide now reach neither the
    // view nor the lock, so Root stays active and the lock stays held.
    story.Model()->Close();
    story.Model()->Hide();
    RunSeconds(0.5);
    EXPECT_TRUE(root()->ActiveSelf()) << "the view no longer hears its view model";
    EXPECT_TRUE(context.OverlayNotificationLock().Value()) << "nor does the service";
}

} // namespace
} // namespace dravelund
