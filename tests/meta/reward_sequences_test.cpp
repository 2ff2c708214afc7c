/*
 * Plays the menu's reward sequences as a player would meet them. A test asks the reward service
 * for a reward, lets frames or seconds pass, finds the sequence object in the loaded scenes, and
 * checks its children and the menu's overlay lock. The lock is the state the tests share: it must
 * be free before a reward is asked for and free again once the sequence has ended. Two further
 * fixtures open the desires chest and wait for its selection screen; one raises the choice event
 * itself, the other moves the selector with injected finger events. The waits follow the
 * sequences' own timings, so a change of timing there shows up here.
 */
#include "commerce/shop/product_data.h"
#include "engine/base/time.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/actors/character_data.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "kit/animation/sheet_animation.h"
#include "meta/comics/comic_data.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/rewards/chest_selection_views.h"
#include "ui/menu/rewards/reward_sequences.h"
#include "ui/run/game_end/ui_chest_mode_ending.h"

namespace dravelund {
namespace {

using platform::PointerAction;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The reward screen of the real menu, and the sequences it plays.
class RewardSequences : public GameTest {
protected:
    void SetUp() override {
        Launch();
        RunSeconds(1);
        // A lock already held at this point would make the later checks of it meaningless, so the
        // test body does not run when this fails.
        ASSERT_FALSE(Lock()) << "an overlay of the menu's own is up";
    }

    static bool Lock() { return Resolve<MainMenuContext>().OverlayNotificationLock().Value(); }
    static IRewardService& Rewards() { return Resolve<IRewardService>(); }

    template <class Sequence>
    static Ref<Sequence> Playing() {
        // An empty reference means that no such sequence is in the scenes, which is how the tests
        // see that one has ended.
        return Scenes::FindFirst<Sequence>();
    }
    // The result of the search is dereferenced unchecked, so the path must name an existing child.
    static GameObject& Child(const Component& sequence, std::string_view path) {
        return *sequence.GetObject().Find(std::string(path));
    }
    static void Confirm(const Component& sequence) { Child(sequence, "Confirm").GetComponent<Button>()->Click(); }
};

TEST_F(RewardSequences, AProductShowsItsCountOnlyAboveOne) {
    const AssetRef<GameProductData> book = Content::Load<GameProductData>("shop/products/red_book");
    // Both counts run in one launch, so the second round also needs the first sequence to have
    // gone and given the lock back.
    for (const int count : {1, 3}) {
        Rewards().ShowReward(PurchaseProductReward{book, count});
        RunFrames();
        const Ref<ProductRewardSequence> sequence = Playing<ProductRewardSequence>();
        ASSERT_TRUE(sequence);
        GameObject& panel = Child(*sequence, "Frame/Count");
        EXPECT_EQ(panel.ActiveSelf(), count > 1);
        // The literal fits because 3 is the only count above one in the loop.
        if (count > 1) EXPECT_EQ(panel.Find("Label")->GetComponent<Label>()->PlainText(), "3");
        RunSeconds(1.6);
        Confirm(*sequence);
        RunSeconds(1);
        EXPECT_FALSE(Playing<ProductRewardSequence>()) << "the sequence outlived its confirmation";
        EXPECT_FALSE(Lock());
    }
}

TEST_F(RewardSequences, TheComicsConfirmButtonGrowsInAWhileAfterTheFlash) {
    Rewards().ShowReward(
        ComicReward{Content::Load<comics::ComicData>("comics/orphan"), ComicPartRewardEnum::SecondComicPart});
    RunFrames();
    const Ref<ComicRewardSequence> comic = Playing<ComicRewardSequence>();
    ASSERT_TRUE(comic);
    EXPECT_EQ(Child(*comic, "Name").GetComponent<Label>()->PlainText(), "The story's second part is opened.");
    GameObject& confirm = Child(*comic, "Confirm");
    // The button is still hidden 2.9 seconds in, is about half grown at 3.25 and has its full size
    // at 3.65. The three waits add up, so changing one moves all the later checks.
    RunSeconds(1.5 + 1.4); // the flash, and most of the delay
    EXPECT_FALSE(confirm.ActiveSelf());
    RunSeconds(0.35);
    EXPECT_TRUE(confirm.ActiveSelf());
    EXPECT_NEAR(confirm.GetTransform().LocalScale().x, 0.5f, 0.1f);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(confirm.GetTransform().LocalScale().x, 1);
    Confirm(*comic);
    RunFrames(2);
    EXPECT_FALSE(Playing<ComicRewardSequence>());
}

TEST_F(RewardSequences, OnlyTheStoryAndTheDescentOpenAsAMode) {
    // The request itself throws. The frame that follows gives a wrongly taken lock the chance to
    // show before it is read.
    EXPECT_THROW(Rewards().ShowReward(GameModeOpenedReward{GameModeEnum::Tutorial}), Error);
    RunFrames();
    EXPECT_FALSE(Lock()) << "a request that failed took the lock";
    Rewards().ShowReward(GameModeOpenedReward{GameModeEnum::Descent});
    RunFrames();
    const Ref<GameModeOpenedRewardSequence> mode = Playing<GameModeOpenedRewardSequence>();
    ASSERT_TRUE(mode);
    EXPECT_EQ(Child(*mode, "Name").GetComponent<Label>()->PlainText(), "The Descent");
}

// The chest's power desire, pressed the whole way through, with a saved soul stat that must not move.
class PowerDesire : public RewardSequences {
protected:
    void SetUp() override {
        RewardSequences::SetUp();
        // Stored before the chest opens, so a view that read the saved levels would show 3 from
        // its first frame.
        StorageService::Instance().StatUpgradeLevels().SetValueByEnum(StatEnum::Force, 3);
        Rewards().ShowReward(UnlockChestReward{Content::Load<ChestData>("rewards/chests/desires")});
        RunSeconds(1.8 + 1 + 0.5); // the flash, the pop-up's delay and its opening
        const Ref<ChestRewardSelectionScreenView> screen = Scenes::FindFirst<ChestRewardSelectionScreenView>();
        ASSERT_TRUE(screen);
        // As the selection environment does when the eye has rested on power.
        screen->OnSelectChestDesireEvent.Raise(Content::Load<ChestData>("rewards/chests/desires")->PowerDesireData());
        // Looked up before another frame runs, to catch the portrait as the view first has it. If
        // the view is not there yet, PortraitAtOpening stays empty and the comparison with the
        // preview sprite fails.
        if (const Ref<PowerDesireView> opened = Scenes::FindFirst<PowerDesireView>())
            PortraitAtOpening = Child(*opened, "Hubris").GetComponent<Image>()->GetSprite();
        RunFrames();
        // Looked up again after a frame, since the view may only appear then. The tests assert it
        // before using it.
        Power = Scenes::FindFirst<PowerDesireView>();
    }

    // Each press once the strip's highlight of the last one has ended, as a finger can.
    void Press(int times) {
        const Ref<Button> button = Power->GetObject().Find("Button/Button")->GetComponent<Button>();
        for (int i = 0; i < times; ++i) {
            RunUntil([&] { return button->Interactable(); }, 5);
            button->Click();
            // This wait follows the last press too, so a caller gets control back 0.7 seconds
            // after its final click.
            RunSeconds(0.7);
        }
    }
    static int EndingsShown() {
        int shown = 0;
        // Counts over every loaded scene, so a second ending is found wherever it was put.
        for (const Scene* scene : Scenes::All())
            shown += static_cast<int>(scene->Root().GetComponentsInChildren<UiChestModeEnding>().size());
        return shown;
    }

    Ref<PowerDesireView> Power;
    AssetRef<Sprite> PortraitAtOpening;
};

TEST_F(PowerDesire, HubrisStandsFromTheStartAndBreathesAtThreeQuartersOfHisPace) {
    ASSERT_TRUE(Power);
    const CharacterData& hubris = *Content::Load<CharacterData>("heroes/hubris/hero");
    EXPECT_EQ(PortraitAtOpening, hubris.PreviewSprite()) << "the portrait was blank until its animation began";

    const Image& portrait = *Child(*Power, "Hubris").GetComponent<Image>();
    const SheetAnimation& idle = hubris.IdleAnimation()->Animation();
    AssetRef<Sprite> shown = portrait.GetSprite();
    // Counts changes of sprite and not frames run: a frame that leaves the same sprite showing
    // adds nothing.
    int frames = 0;
    constexpr double Seconds = 6;
    for (const double end = Time::PreciseNow() + Seconds; Time::PreciseNow() < end;) {
        RunFrames();
        if (portrait.GetSprite() != shown) ++frames;
        shown = portrait.GetSprite();
    }
    // The number of changes at the animation's full pace. At a rate of 10 this is 60, so 37 to 50
    // changes pass; three quarters would be 45, and the full 60 fails.
    const double paced = idle.FrameRate * Seconds;
    EXPECT_GT(frames, 0.6 * paced);
    EXPECT_LT(frames, 0.85 * paced) << "the portrait keeps a run's pace";
}

TEST_F(PowerDesire, EveryPressCountsAndTheLastOnesCloseOnceWithoutTouchingTheSave) {
    ASSERT_TRUE(Power);
    Press(25);
    EXPECT_EQ(Power->Count(), 25) << "an upgrading press went uncounted";
    Press(4);
    // 29 presses have been made by now, one short of the press that starts the closing.
    EXPECT_EQ(EndingsShown(), 0) << "the closing began before the 30th press";
    Press(1);
    // With the wait inside Press, 1.8 seconds pass between the 30th press and the search for the
    // ending.
    RunSeconds(1.1);
    EXPECT_EQ(EndingsShown(), 1);
    Press(5);
    // 25 + 4 + 1 + 5 makes 35 presses, of which the view counts 31: one more is taken after the
    // closing has begun and the last four are dropped.
    EXPECT_EQ(Power->Count(), 31) << "presses after the 31st are ignored";
    EXPECT_EQ(EndingsShown(), 1) << "the closing began twice";
    EXPECT_TRUE(Lock()) << "the chest ended before the desire was shown";
    EXPECT_EQ(StorageService::Instance().StatUpgradeLevels().GetValueByEnum(StatEnum::Force), 3)
        << "the power desire changed a saved level";
    // The lock is read before the view is searched for, because the chest frees the menu first and
    // the view gets two more frames to go.
    RunSeconds(12);
    EXPECT_FALSE(Lock()) << "the chest sequence waits for ever";
    RunFrames(2);
    EXPECT_FALSE(Scenes::FindFirst<PowerDesireView>()) << "the power desire outlived its chest";
}

TEST_F(PowerDesire, TheStripTheListAndTheCountShowThePressesAndNotTheSave) {
    ASSERT_TRUE(Power);
    const auto text = [&](const std::string& path) {
        return Power->GetObject().Find(path)->GetComponent<Label>()->Text();
    };
    // Leaves out empty labels, so that ElementsAre sees just the lines that carry a bonus.
    const auto lines = [&] {
        std::vector<std::string> shown;
        for (const Ref<Label>& line : Power->GetObject().Find("Bonuses/List")->GetComponentsInChildren<Label>())
            if (!line->Text().empty()) shown.push_back(line->Text());
        return shown;
    };
    EXPECT_EQ(text("Count"), "Strength 0");
    EXPECT_EQ(text("Strip/Icons/Force/Level"), "") << "the strip shows the saved level 3 of force";
    EXPECT_THAT(lines(), ElementsAre(HasSubstr("Damage 15%"))) << "the list starts from the saved bonuses";

    Press(1);
    RunSeconds(3);
    EXPECT_EQ(text("Count"), "Strength 1");
    EXPECT_EQ(text("Strip/Icons/Force/Level"), "Lv. 1");
    // The percent sign matters: "Damage 15%" does not contain "Damage 1%", so the opening line
    // cannot pass for the new one. ElementsAre also demands that it is the only line left.
    EXPECT_THAT(lines(), ElementsAre(HasSubstr("Damage 1%"))) << "the list sums only the presses";
}

// The chest's selection screen, worked by a finger.
class ChestSelection : public RewardSequences {
protected:
    void SetUp() override {
        RewardSequences::SetUp();
        Rewards().ShowReward(UnlockChestReward{Content::Load<ChestData>("rewards/chests/desires")});
        // Waits out the flash, the pop-up's delay and its opening, as the screen cannot be found
        // and dragged on before that.
        RunSeconds(1.8 + 1 + 0.6);
        Screen = Scenes::FindFirst<ChestRewardSelectionScreenView>();
        ASSERT_TRUE(Screen);
        // Keeps the address of each chosen desire, so the tests can compare identity with the
        // desires that the chest data holds, and see a choice that is raised twice.
        Screen->OnSelectChestDesireEvent.Subscribe(
            this, [this](const ChestDesireData& desire) { Chosen.push_back(&desire); });
    }

    RectTransform& At(std::string_view path) const {
        return *Screen->GetObject().Find("Body/Field/" + std::string(path))->GetComponent<RectTransform>();
    }
    // The centre is in world units and is handed to Finger as a pointer position, so these tests
    // rely on the two coordinate systems agreeing.
    Vec2 Centre(std::string_view path) const { return At(path).WorldBounds().Center(); }
    void Finger(PointerAction action, Vec2 point, std::int64_t id = 0) {
        Input::Inject(platform::FingerEvent{.Id = id, .Action = action, .Position = point});
        // A frame after each event lets the screen handle it before the next one arrives.
        RunFrames();
    }
    // Presses the selector, drags it there in a few steps, and lets go.
    void DragSelectorTo(Vec2 point) {
        // Read afresh for each drag, so the finger lands on the selector wherever the last drop
        // left it.
        const Vec2 from = Centre("Area/Selector");
        Finger(PointerAction::Press, from);
        // Moves by quarters of the way: over a distance of 100 it stops at 25, 50, 75 and 100, so
        // the finger is already at the target when it lets go.
        for (int step = 1; step <= 4; ++step)
            Finger(PointerAction::Move, from + (point - from) * (static_cast<float>(step) / 4));
        Finger(PointerAction::Release, point);
    }
    bool TimerShown() const { return At("Area/Selector/Timer").GetObject().ActiveSelf(); }

    Ref<ChestRewardSelectionScreenView> Screen;
    std::vector<const ChestDesireData*> Chosen;
};

TEST_F(ChestSelection, ADropNearADesireChoosesItAfterTheCountdownAndAPressCancelsIt) {
    const ChestData& chest = *Content::Load<ChestData>("rewards/chests/desires");
    // The offset puts the drop about 72 units from the slot's centre, which must still count as
    // near.
    DragSelectorTo(Centre("Slots/Love") + Vec2(60, -40));
    RunSeconds(1.5);
    EXPECT_TRUE(TimerShown());
    EXPECT_THAT(Chosen, IsEmpty()) << "chosen before its countdown";

    Finger(PointerAction::Press, Centre("Area/Selector"));
    EXPECT_FALSE(TimerShown()) << "a press left the countdown running";
    DragSelectorTo(Centre("Slots/Power"));
    RunSeconds(4);
    // Exactly one entry may be there after the wait: neither Love, whose countdown was cancelled,
    // nor Power a second time.
    EXPECT_THAT(Chosen, ElementsAre(&chest.PowerDesireData())) << "the cancelled choice went through";
}

TEST_F(ChestSelection, TheSelectorStaysInItsAreaAndAFarDropChoosesNothing) {
    const Rect area = At("Area").WorldBounds();
    // The target lies one and a half heights above the area's top edge: with a bottom of 0 and a
    // height of 100 it is at 250. The check below compares the selector's centre with the top edge
    // and allows one unit for rounding.
    DragSelectorTo(area.Center() + Vec2(0, area.Height * 2));
    EXPECT_LE(Centre("Area/Selector").y, area.Y + area.Height + 1) << "dragged out of its area";
    const Vec2 dropped = Centre("Area/Selector");
    // The same wait that is long enough for a near drop to be chosen in the test above.
    RunSeconds(4);
    EXPECT_THAT(Chosen, IsEmpty());
    EXPECT_EQ(Centre("Area/Selector"), dropped) << "a far drop moved the selector";
}

TEST_F(ChestSelection, ASecondFingerCannotDragTheSelectorButTakesItOverWithAPress) {
    const Vec2 from = Centre("Area/Selector");
    Finger(PointerAction::Press, from, 1);
    // Finger 2 moves without having pressed, while finger 1 still holds the selector.
    Finger(PointerAction::Move, from + Vec2(0, 40), 2);
    EXPECT_EQ(Centre("Area/Selector"), from) << "the second finger moved it";
    // The selector has not moved, so the old centre is still a point on it. From this press on,
    // finger 2 leads, though finger 1 never let go.
    Finger(PointerAction::Press, from, 2);
    Finger(PointerAction::Move, from + Vec2(40, 0), 2);
    EXPECT_NE(Centre("Area/Selector"), from);
}

} // namespace
} // namespace dravelund
