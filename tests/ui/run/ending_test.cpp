/*
 * Plays a run to its ends and checks what follows: a death with its offer of revival, a win, the
 * results page and its payout, and the maps, hearts and labels shown on the way. The Ending
 * fixture starts a run, takes the opening offer and counts the revive and game-over events, and
 * the death label and stage map fixtures build on it. Tests act through the resolved services or
 * by publishing events to the gui world, let frames or seconds pass, then read the scene objects.
 * The damage ranking tests at the end need no run and call plain functions.
 */
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "engine/base/format.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "kit/audio/audio_manager.h"
#include "kit/camera/camera_controller.h"
#include "kit/quads/quad_renderer.h"
#include "kit/vfx/death_label_effect.h"
#include "kit/view/view_components.h"
#include "ledger/statistics/game_stats_collector.h"
#include "meta/rewards/currency_change_notification_service.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "scenario/scenario_components.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "ui/run/game_context.h"
#include "ui/run/game_end/death_shutter_effect.h"
#include "ui/run/game_end/game_end_view_handler.h"
#include "ui/run/game_end/revive_panel.h"
#include "ui/run/popups/heart_view.h"
#include "ui/run/popups/stage_completion_map.h"
#include "ui/run/results/game_result_abilities.h"
#include "ui/run/results/game_result_screen.h"
#include "ui/run/results/gui_game_progress_screen.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Anything that lives under the run's canvas.
struct Probe : Component {};

// Stays suspended for a second, so a start that succeeds leaves a routine really in progress.
Routine Linger() {
    co_await WaitForSeconds(1);
}

// What a counter of the results page reads.
std::string Shows(const GameObject& page, std::string_view counter) {
    // The counter's name fills in the path: "Gold" reads the label at "Stats/Row/Gold/Label".
    // Nothing checks the result of the search, so the names must match the page's template.
    return page.Find(std::string("Stats/Row/") + std::string(counter) + "/Label")->GetComponent<Label>()->PlainText();
}

class Ending : public GameTest {
protected:
    // The opening offer is taken before the subscriptions and before the test's own steps.
    // Googletest makes a new fixture for each test, so both counters start at zero.
    void SetUp() override {
        StartRun();
        TakeOpeningOffer();
        GameEnd().ReviveEvent.Subscribe(this, [this] { ++Revives; });
        GameEnd().GameOverEvent.Subscribe(this, [this] { ++GameOvers; });
    }

    static RunEndPrompt& GameEnd() { return Resolve<RunEndPrompt>(); }
    static GameContext& Context() { return Resolve<GameContext>(); }
    static int RevivesLeft() { return Scenes::FindFirst<GameEndViewHandler>()->RevivesLeft(); }
    static Ref<DeathShutterEffect> DeathShutter() {
        return Scenes::FindFirst<GameEndViewHandler>()
            ->GetObject()
            .Find("DeathShutter")
            ->GetComponent<DeathShutterEffect>();
    }
    // The path is relative to the panel's root, and an empty one stands for the root itself, which
    // is how Die uses it.
    static GameObject& PanelPart(std::string_view path) {
        return *Scenes::FindFirst<GameEndViewHandler>()->GetObject().Find(std::string("Panel/Screen/Safe/Root/") +
                                                                          std::string(path));
    }

    // As the hero's death does.
    void Die() {
        TimeTracker::Instance()->PauseGame();
        GameEnd().ShowDeathEffect(WorldProvider::Hero());
        // Waiting for the root to become active lets a test look at the panel's parts as soon as
        // Die returns.
        RunUntil([] { return PanelPart("").ActiveSelf(); });
    }

    int Revives = 0, GameOvers = 0;
};

// The revival is spent when it is offered, not when it is taken: the count is already 0 while the
// panel still waits for an answer.
TEST_F(Ending, TheFirstDeathOfAStageOffersARevivalUntilItsCountdownRunsOut) {
    EXPECT_EQ(RevivesLeft(), 1);
    Die();
    EXPECT_EQ(RevivesLeft(), 0);
    EXPECT_TRUE(PanelPart("Revive").ActiveSelf());
    EXPECT_FALSE(QuadRenderer::RendererEnabled());
    // The countdown must end between 3.9 and 4.5 seconds after the panel opens: no game over by
    // the first moment, exactly one by the second.
    RunSeconds(3.9);
    EXPECT_EQ(GameOvers, 0);
    RunSeconds(0.6);
    EXPECT_EQ(std::pair(GameOvers, Revives), std::pair(1, 0));
    EXPECT_TRUE(QuadRenderer::RendererEnabled());

    // The second offers none, and leaves soon.
    Die();
    // The panel itself opens again, for Die waits for its root, but without the revive part. One
    // second is then enough for the game over that took about four the first time.
    EXPECT_FALSE(PanelPart("Revive").ActiveSelf());
    RunSeconds(1);
    EXPECT_EQ(std::pair(GameOvers, Revives), std::pair(2, 0));
    EXPECT_EQ(RevivesLeft(), 0) << "a death that was offered none leaves none, not fewer";
}

TEST_F(Ending, WhileTheShutterReopensTheRunsScreensStayLiveThoughHidden) {
    Die();
    // One second in, the countdown is still running, so the click comes in time.
    RunSeconds(1);
    Scenes::FindFirst<RevivePanel>()->HandleReviveButtonClick();
    EXPECT_EQ(Revives, 1);

    // A level-up that arrives now must be able to start on the hidden canvas.
    EXPECT_FALSE(Context().InterfaceShown());
    // The screen hangs directly under the root canvas. Were the interface hidden by switching that
    // object off, the new screen would be inactive in the hierarchy and its routine could not
    // start.
    GameObject& screen = GameObject::Create("Screen", &Context().RootCanvas().GetObject());
    EXPECT_TRUE(screen.ActiveInHierarchy());
    EXPECT_TRUE(screen.AddComponent<Probe>().StartRoutine(Linger()).WasStarted());

    // With the second before the click this makes six, well past the countdown's end, so a count
    // of no game overs also shows that the click stopped the countdown.
    RunSeconds(5);
    EXPECT_EQ(GameOvers, 0);
    EXPECT_TRUE(Context().InterfaceShown());
    EXPECT_FLOAT_EQ(DeathShutter()->MaskPower(), 2);
    EXPECT_TRUE(QuadRenderer::RendererEnabled());
}

TEST_F(Ending, ATutorialDeathReturnsToTheMenuWithoutAPanel) {
    // Called for its effect on the hero alone, the result being unused. It has to come before the
    // death effect, which takes the tutorial's way out because of the tag.
    WorldProvider::Hero().Get<TutorialTag>();
    // Die cannot be used here: it waits for a panel that a tutorial death does not open.
    TimeTracker::Instance()->PauseGame();
    GameEnd().ShowDeathEffect(WorldProvider::Hero());
    RunUntil([] { return Scenes::Find("scenes/main_menu") != nullptr; });
    EXPECT_EQ(std::pair(GameOvers, Revives), std::pair(0, 0));
}

TEST_F(Ending, AWinShowsTheResultsAndPausesButTheNextStageUnpauses) {
    int shown = 0;
    Resolve<GameResultScreenViewModel>().OnShowRequestedEvent.Subscribe(this, [&shown] { ++shown; });
    GameEnd().ShowWinEffect();
    // The results are asked for some time after the win effect starts, so the test waits for the
    // request and does not count on a fixed delay.
    RunUntil([&shown] { return shown == 1; });
    EXPECT_TRUE(TimeTracker::Instance()->IsPaused());

    // The game is still paused from the first win, so the check below sees this call's own
    // unpausing. The count staying at 1 shows that going on to the next stage asks for no results.
    GameEnd().ShowWinEffectAndLoadNextStage();
    RunSeconds(4);
    EXPECT_FALSE(TimeTracker::Instance()->IsPaused());
    EXPECT_EQ(shown, 1);
}

// The bonus is twice the gold and once the keys: 17 gold brings 34 more and 4 keys bring 4 more.
TEST_F(Ending, TheResultsPayTheBonusOnADefeatAndCountUpToIt) {
    GameStats& stats = GameStatsCollector::GameStats();
    stats.GoldEarned = 17;
    stats.KeysEarned = 4;
    WalletProvider& wallet = Resolve<IStorageService>().Wallet();
    // The wallet may already hold something, so the payout is measured as a difference.
    const int gold = wallet.Gold().Value(), keys = wallet.Keys().Value();
    Resolve<GameResultScreenViewModel>().Show();
    RunFrames();
    // The earnings were written straight into the statistics, so the wallet's gain here is the
    // bonus alone.
    EXPECT_EQ(std::pair(wallet.Gold().Value() - gold, wallet.Keys().Value() - keys), std::pair(34, 4));

    auto& queue = Resolve<ICurrencyChangeNotificationService>();
    std::vector<std::pair<CurrencyEnum, int>> queued;
    // Popping empties the queue, so the list below holds every change that was waiting, in order.
    while (const auto change = queue.TryPopCurrencyChange())
        queued.emplace_back(change->Currency(), change->Amount);
    // The queued amounts are earnings and bonus together: 17 + 34 = 51 gold and 4 + 4 = 8 keys,
    // gold first.
    EXPECT_THAT(queued, ElementsAre(Pair(CurrencyEnum::Gold, 51), Pair(CurrencyEnum::Key, 8)));

    const GuiGameProgressScreen& screen = *Scenes::FindFirst<GuiGameProgressScreen>();
    const GameObject& page = screen.GetObject();
    // The counters start from the bare earnings and climb to the totals within four seconds.
    EXPECT_EQ(std::pair(Shows(page, "Gold"), Shows(page, "Keys")), std::pair(std::string("17"), std::string("4")));
    RunSeconds(4);
    EXPECT_EQ(std::pair(Shows(page, "Gold"), Shows(page, "Keys")), std::pair(std::string("51"), std::string("8")));
    // The test completes no stage, so the page counts the run as a defeat.
    EXPECT_TRUE(screen.DefeatView->ActiveSelf());
    EXPECT_FALSE(screen.VictoryView->ActiveSelf());
    EXPECT_TRUE(page.Find("Midas")->ActiveSelf());
}

// A won run ends on its last stage, not on the one after it. The time is the time survived, its pauses left out.
TEST_F(Ending, TheResultsNameTheStageTheRunEndedOnAndHowLongItLasted) {
    // A scenario that reports no stages is taken as having one, so the expected text never reads
    // "0 of 0".
    const int stages = std::max(Resolve<IGameStartupService>().RunScenario()->StagesCount(), 1);
    GameStats& stats = GameStatsCollector::GameStats();
    // With three stages all completed the page must read "Stage 3 of 3", where completed plus one
    // would give 4.
    stats.CompletedStagesCount = stages;
    // The two times differ on purpose: 125 seconds read 02:05, while the whole duration with its
    // pauses would read 05:00.
    stats.GameDuration = TimeSpan::FromSeconds(300);
    stats.TimeSurvived = TimeSpan::FromSeconds(125);
    Resolve<GameResultScreenViewModel>().Show();
    RunFrames();
    const GameObject& page = Scenes::FindFirst<GuiGameProgressScreen>()->GetObject();
    EXPECT_EQ(page.Find("RunInfo/Progress")->GetComponent<Label>()->PlainText(),
              Format("Stage {0} of {0} · 02:05", stages));
}

// At every shape the sign and the word of a victory or a defeat stand together in the middle of the panel, whatever
// room the word leaves beside the sign.
TEST_F(Ending, TheResultsTitleStandsInTheMiddleOfItsPanel) {
    Resolve<GameResultScreenViewModel>().Show();
    RunFrames();
    GameObject& page = Scenes::FindFirst<GuiGameProgressScreen>()->GetObject();
    // The shapes run from tall and narrow to very wide, and both titles are measured at each.
    for (const Vec2i& shape :
         {Vec2i{600, 1400}, Vec2i{720, 1280}, Vec2i{900, 1200}, Vec2i{1280, 720}, Vec2i{2520, 1080}})
        for (const auto& [title, sign] : {std::pair("Victory", "Crown"), std::pair("Defeat", "Skull")}) {
            const std::string where = Format("{0} at {1}x{2}", title, shape.x, shape.y);
            Screen::SetWindowSize(shape);
            // Switched on by hand, because the result decides which title the page shows by
            // itself.
            page.Find(title)->SetActive(true);
            // The layout needs frames to follow the new window size before anything is measured.
            RunFrames(2);
            const Rect frame = RectTransform::Of(page.Parent())->WorldBounds();
            const Rect icon = RectTransform::Of(page.Find(Format("{0}/{1}", title, sign)))->WorldBounds();
            // The bounds of the drawn word, not of the label's rectangle, which may be wider than
            // the text and would shift the middle.
            const Rect word = page.Find(Format("{0}/Title", title))->GetComponent<Label>()->DrawnBounds().value();
            // Sign and word count as one span. Its middle may be off by a hundredth of the frame's
            // width: 6 units in a frame 600 wide.
            const float left = std::min(icon.X, word.X), right = std::max(icon.Max().x, word.Max().x);
            EXPECT_NEAR((left + right) / 2, frame.Center().x, frame.Width * 0.01f) << where;
            EXPECT_LT(icon.Max().x, word.X) << where << ": the sign stands before the word";
        }
}

// Its page still shows what the bonus would make of the run's earnings.
TEST_F(Ending, ATryRunPaysAndQueuesNothingAndGoesBackToTheMenu) {
    auto& startup = Resolve<IGameStartupService>();
    // Sets the same scenario, hero and skin again, this time as a try, so the run under way
    // becomes a try run. This must happen before the results are shown, as that is when the payout
    // would be made.
    startup.SetTryScenario(*startup.RunScenario(), *startup.Hero(), *startup.HeroSkin(), {});
    GameStatsCollector::GameStats().GoldEarned = 17;
    WalletProvider& wallet = Resolve<IStorageService>().Wallet();
    const int gold = wallet.Gold().Value();
    auto& queue = Resolve<ICurrencyChangeNotificationService>();
    Resolve<GameResultScreenViewModel>().Show();
    RunFrames();
    EXPECT_EQ(wallet.Gold().Value(), gold);
    EXPECT_FALSE(queue.TryPopCurrencyChange());
    const GameObject& page = Scenes::FindFirst<GuiGameProgressScreen>()->GetObject();
    EXPECT_TRUE(page.Find("Midas")->ActiveInHierarchy());
    // Nothing is pressed: the page leaves for the menu by itself.
    RunUntil([] { return Scenes::Find("scenes/main_menu") != nullptr; });
}

class DeathLabel : public Ending {
protected:
    static float Volume(std::string_view group) {
        return AudioManager::GetInstance().MixerController().GetGroupVolume(group);
    }
    // The label is destroyed in the same frame it starts its effect, so whatever brings the volume
    // back must not live on the label's object.
    static void Show() {
        const Ref<DeathLabelEffect> label = Instantiate(LoadTemplate<DeathLabelEffect>("ui/run/death_label"));
        label->ShowEffect();
        // The ability that shows it may take it away early: the sound must come back all the same.
        label->GetObject().Destroy();
    }
    static PreferencesProvider& Switches() { return StorageService::Instance().Preferences(); }
};

// The second label comes while the first still holds the sound down. If it took the lowered volume
// for the normal one, the music would stay at DuckedVolume after both had ended.
TEST_F(DeathLabel, TwoLabelsInARowLeaveTheSoundAsTheSwitchesHaveIt) {
    Show();
    EXPECT_NEAR(Volume(AudioMixerConstants::MusicVolumeGroup), DeathLabelEffect::DuckedVolume, 1e-3);
    RunSeconds(0.3);
    Show();
    RunSeconds(5);
    EXPECT_NEAR(Volume(AudioMixerConstants::MusicVolumeGroup), AudioManager::DEFAULT_MUSIC_VOLUME, 1e-3);
    EXPECT_NEAR(Volume(AudioMixerConstants::AbilitiesSfxVolumeGroup), AudioManager::DEFAULT_ABILITIES_SFX_VOLUME, 1e-3);
}

// The switch goes off while the sound is lowered, so the end of the effect must go by the switches
// as they stand then, not by volumes remembered from its start.
TEST_F(DeathLabel, ASwitchTurnedOffMeanwhileStaysOffAndAPauseHoldsTheDuck) {
    TimeTracker::Instance()->PauseGame();
    Show();
    Switches().PlayMusic.SetValue(false);
    // These five seconds would bring the sound back in an unpaused game, as in the test above.
    // Under the pause the volume has to stay down.
    RunSeconds(5);
    // The pause itself hushes the effects further.
    EXPECT_LE(Volume(AudioMixerConstants::AbilitiesSfxVolumeGroup), DeathLabelEffect::DuckedVolume + 1e-3);

    TimeTracker::Instance()->UnpauseGame();
    RunSeconds(4);
    // Only the music was switched off, so it stays silent while the effects return to their
    // default.
    EXPECT_LE(Volume(AudioMixerConstants::MusicVolumeGroup), 0);
    EXPECT_NEAR(Volume(AudioMixerConstants::AbilitiesSfxVolumeGroup), AudioManager::DEFAULT_ABILITIES_SFX_VOLUME, 1e-3);
}

class StageMap : public Ending {
protected:
    static void Publish(ShowStageCompletionMapEvent event) {
        Globals<ShowStageCompletionMapEvent>::Publish(WorldProvider::GuiWorld(), event);
    }
    // Lists the sprite address of each eye. The expectations below rely on the elements being
    // found in stage order.
    static std::vector<std::string> Eyes() {
        std::vector<std::string> eyes;
        for (const Ref<StageCompletionMapElement>& element : Scenes::FindAll<StageCompletionMapElement>())
            eyes.push_back(element->GetComponent<engine::Image>()->GetSprite()->Address());
        return eyes;
    }
};

// Of the two events the first wins: five eyes appear, not the three of the second.
TEST_F(StageMap, TheStageJustLeftOpensItsEyeAndOnlyTheFirstEventOfAFrameShows) {
    Publish({5, 2, 2.5f});
    Publish({3, 3, 2.5f});
    RunFrames(2);
    ASSERT_EQ(Scenes::FindAll<StageCompletionMapView>().size(), 1u);
    const GameObject& row = *Scenes::FindFirst<StageCompletionMapView>()->GetObject().Find("Panel/Row");
    // Five eyes and four other children, one fewer than the eyes.
    EXPECT_EQ(row.ChildCount(), 9);
    const std::string shut = "art/ui/ending/eye_0", open = "art/ui/ending/eye_5";
    // After two frames the second eye is already on its way, so its sprite is no longer the shut
    // one. A second and a half later it is fully open.
    EXPECT_THAT(Eyes(), ElementsAre(open, testing::Ne(shut), shut, shut, shut));
    RunSeconds(1.5);
    EXPECT_THAT(Eyes(), ElementsAre(open, open, shut, shut, shut));
    // About 2.7 seconds have passed by now, more than the 2.5 the event asked for, so the map is
    // gone.
    RunSeconds(1.2);
    EXPECT_TRUE(Scenes::FindAll<StageCompletionMapView>().empty());
}

// Lets a test see whether a map holds on to its view model.
struct MapProbe : StageCompletionMapView {
    bool Bound() const { return HasViewModel(); }
};

// The map must have let go of its view model by the time SetViewModel returns.
TEST_F(StageMap, TheMapKeepsNothingOfTheSceneItOutlives) {
    StageCompletionMapViewModel model;
    MapProbe& map = GameObject::Create("Map").AddComponent<MapProbe>();
    map.SetViewModel(model);
    EXPECT_FALSE(map.Bound());
}

TEST_F(StageMap, ARunOfNoStagesStillShowsAnEmptyMapForItsTime) {
    Publish({0, 0, 1});
    RunFrames(2);
    ASSERT_EQ(Scenes::FindAll<StageCompletionMapView>().size(), 1u);
    EXPECT_TRUE(Eyes().empty());
    RunSeconds(1.2);
    EXPECT_TRUE(Scenes::FindAll<StageCompletionMapView>().empty());
}

// Two events in one frame make one view, and a third reuses it. After the fade the view remains
// with its heart switched off, which is why the count is still 1 at the end.
TEST_F(Ending, StrokesInOneFrameMakeOneHeartThatFadesAway) {
    Globals<ShowHeartEvent>::Publish(WorldProvider::GuiWorld());
    Globals<ShowHeartEvent>::Publish(WorldProvider::GuiWorld());
    RunFrames(2);
    ASSERT_EQ(Scenes::FindAll<HeartView>().size(), 1u);
    const GameObject& heart = *Scenes::FindFirst<HeartView>()->GetObject().Find("Heart");
    EXPECT_TRUE(heart.ActiveSelf());
    Globals<ShowHeartEvent>::Publish(WorldProvider::GuiWorld());
    RunSeconds(2.5);
    EXPECT_EQ(Scenes::FindAll<HeartView>().size(), 1u);
    EXPECT_FALSE(heart.ActiveSelf());
}

// How opaque an image is at a point of the screen, from its sprite's own pixels, the sprite laid on its rectangle by
// `fit` as the kit's icon (Contain) or its glow (Stretch) lays it.
float OpacityAt(const engine::Image& image, ImageFit fit, Vec2 point) {
    const AssetRef<Sprite> sprite = image.GetSprite();
    const SpriteShape& shape = sprite->Shape();
    const Rect area = RectTransform::Of(&image.GetObject())->WorldBounds();
    const Rect laid = fit == ImageFit::Contain ? FittedInside(area, shape.FullSize) : area;
    // Turns the screen point into a share of the laid rectangle, then into a pixel of the
    // untrimmed sprite, then into one of the trimmed picture. With a full size of 100 and a trim
    // offset of 10, the middle becomes 50 and then 40.
    const Vec2 pixel = (point - laid.Min()) / laid.Size() * shape.FullSize - shape.TrimOffset;
    // Outside the trimmed picture the sprite has no pixels and counts as fully transparent. The
    // check also keeps the read below within bounds.
    if (!Rect::Between({}, shape.TextureRect.Size()).Contains(pixel)) return 0;
    return sprite->ReadPixels().At(Vec2i(pixel)).a / 255.f * image.GetColor().A;
}

// At every shape, the stroke's heart stands round the hero wherever the view has him, and at its fullest what it lays
// over his body is faint, so that he is found at a glance through it.
TEST_F(Ending, TheStrokesHeartStandsRoundTheHeroWhoShowsThroughIt) {
    for (const Vec2i& shape : {Vec2i{720, 1280}, Vec2i{420, 980}, Vec2i{1280, 720}, Vec2i{2520, 1080}}) {
        const std::string where = Format("{0}x{1}", shape.x, shape.y);
        Screen::SetWindowSize(shape);
        // Gives the view time to settle on the new shape before the heart is placed round the
        // hero.
        RunSeconds(1);
        Globals<ShowHeartEvent>::Publish(WorldProvider::GuiWorld());
        RunSeconds(0.25); // Its fullest.
        GameObject& heart = *Scenes::FindFirst<HeartView>()->GetObject().Find("Heart");
        const auto& icon = *heart.Find("Icon")->GetComponent<engine::Image>();
        const auto& glow = *heart.Find("Glow")->GetComponent<engine::Image>();
        const float shown = heart.GetComponent<CanvasGroup>()->Alpha();
        // Guards the faintness check below: a heart caught half faded would pass it without
        // proving anything.
        ASSERT_GT(shown, 0.95f) << where;

        const Entity hero = WorldProvider::Hero();
        // The body is taken as a box from the feet up, as tall as the hero and 0.6 of that wide:
        // for a height of 2 it reaches 0.6 to either side.
        const Vec2 feet = hero.Get<PositionComponent>().Position();
        const float height = hero.Get<HeightComponent>().Height;
        const Rect body = CameraController::GetInstance().DrawnOnScreen(
            Rect::Between(feet - Vec2(height * 0.3f, 0), feet + Vec2(height * 0.3f, height)));
        // Holding two opposite corners is enough for the ring to hold the whole upright box.
        const Rect ring = RectTransform::Of(&icon.GetObject())->WorldBounds();
        EXPECT_TRUE(ring.Contains(body.Min()) && ring.Contains(body.Max())) << where << ": round the hero";
        float worst = 0;
        // Samples 13 by 13 points, the box's edges included, and keeps the most covered one.
        for (int column = 0; column <= 12; ++column)
            for (int row = 0; row <= 12; ++row) {
                const Vec2 point = body.Min() + body.Size() * Vec2(column, row) / 12.f;
                // What shows through two layers is the product of what each lets through:
                // opacities of 0.2 and 0.1 leave 0.8 * 0.9 = 0.72, so the heart covers 0.28, under
                // the limit of 0.35.
                const float through =
                    (1 - OpacityAt(icon, ImageFit::Contain, point)) * (1 - OpacityAt(glow, ImageFit::Stretch, point));
                worst = std::max(worst, (1 - through) * shown);
            }
        EXPECT_LT(worst, 0.35f) << where << ": what the heart lays over the hero";
        // Lets this heart fade away before the next shape calls for another.
        RunSeconds(2.5);
    }
}

AbilityUsageComponent Dealt(int damage) {
    return {.OwnedTime = 60, .TotalDamageDealt = damage};
}

// Gives each ranked ability as its index in the input with its share as text. The index is the
// distance of the share's pointer from the start of the vector, so the ranking must hand back the
// pointers it was given.
std::vector<std::pair<int, std::string>> Ranked(const std::vector<AbilityUsageComponent>& usages) {
    std::vector<const AbilityUsageComponent*> pointers;
    pointers.reserve(usages.size());
    for (const AbilityUsageComponent& usage : usages)
        pointers.push_back(&usage);
    std::vector<std::pair<int, std::string>> ranking;
    for (const DamageShare& share : RankByDamage(pointers))
        ranking.emplace_back(static_cast<int>(share.Usage - usages.data()), SharePercentText(share.Share));
    return ranking;
}

TEST(DamageRanking, RanksThoseThatDealtDamageLargestFirstKeepingTiesInOrder) {
    // The damage adds up to 1000, so 600 is 60%. The ability that dealt nothing is left out, but
    // the indices still count it.
    EXPECT_THAT(Ranked({Dealt(100), Dealt(0), Dealt(600), Dealt(300)}),
                ElementsAre(Pair(2, "60%"), Pair(3, "30%"), Pair(0, "10%")));
    // Of 17 in all, 7 is 41.2% and 5 is 29.4%. Each share is rounded by itself, so together they
    // read 99%.
    EXPECT_THAT(Ranked({Dealt(5), Dealt(7), Dealt(5)}), ElementsAre(Pair(1, "41%"), Pair(0, "29%"), Pair(2, "29%")));
    // When nobody dealt damage the ranking is empty, so no share of a zero total appears.
    EXPECT_TRUE(Ranked({Dealt(0)}).empty());
}

// Twice the largest int does not fit in an int, so the total has to be summed in a wider type for
// each share to come out as half.
TEST(DamageRanking, SharesStayTrueBeyondWhatAnIntHolds) {
    constexpr int Most = std::numeric_limits<int>::max();
    EXPECT_THAT(Ranked({Dealt(Most), Dealt(Most)}), ElementsAre(Pair(0, "50%"), Pair(1, "50%")));
}

// Both fractions are exact in binary, so these are true halves: 12.5 goes down to 12 and 37.5 up
// to 38.
TEST(DamageRanking, AnExactHalfPercentGoesToTheEvenNeighbour) {
    EXPECT_EQ(SharePercentText(0.125f), "12%");
    EXPECT_EQ(SharePercentText(0.375f), "38%");
}

} // namespace
} // namespace dravelund
