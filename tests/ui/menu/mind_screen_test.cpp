/*
 * Drives the mind screen of a launched game through button clicks and the drag handler, and
 * compares what the hero's mind, the views, the wallet and the save data say afterwards. The base
 * fixture unlocks slots, builds the screen on the overlay canvas and opens it, so a test body
 * starts with a live screen and reaches its views by object path. Derived fixtures add the way
 * into the merger or leave the slots as a new save has them, and the last one builds bare slot
 * views in a run. Many effects are timed, so tests run frames or seconds between an action and its
 * check; where they don't, the change is expected at once.
 */
#include "core/utils/instantiator.h"
#include "engine/content/content.h"
#include "engine/particles/particle_system.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/actors/hero_data.h"
#include "kit/audio/audio_manager.h"
#include "meta/hero/book_data.h"
#include "meta/hero/mind_service.h"
#include "meta/hero/thought_generator.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "shell/widgets/popup_panel_view.h"
#include "support/game_test.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/mind/mind_screen.h"
#include "ui/menu/mind/mind_screen_context.h"
#include "ui/menu/mind/mind_slot_views.h"
#include "ui/menu/mind/thought_details_panel.h"
#include "ui/menu/mind/thought_drag.h"
#include "ui/menu/mind/thoughts_inventory_panel.h"
#include "ui/menu/mind/thoughts_merger_panel.h"
#include "ui/menu/shop/shop_view_model.h"

#include <algorithm>
#include <ranges>
#include <tuple>

namespace dravelund {
namespace {

using enum ThoughtColor;
using testing::ElementsAre;

// The mind screen of the real menu, open on the orphan, whose slots are blue, green, yellow, blue, red and green; all
// but the last two are open.
class MindScreenTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        RunSeconds(1);
        // The count comes from a virtual method, so a derived fixture decides it: 4 unlocks
        // indices 0 to 3, and 0 skips the loop. This comes before the screen is built, so the
        // screen first appears with these slots already open.
        for (int idx = 0; idx < OpenedSlots(); ++idx)
            Resolve<IMindService>().UnlockMindSlot(idx);
        Screen = Instantiator::Instance().Instantiate(Ref<MindScreen>(LoadTemplate<MindScreen>("ui/menu/mind/screen")),
                                                      &Resolve<MainMenuContext>().OverlayCanvas().GetTransform());
        RunFrames(1);
        // The hero is handed over before the screen opens, because the mind that is shown is the
        // hero's.
        Screen->Setup(Hero());
        Screen->OpenScreen();
        RunFrames(2);
    }

    // How many slots, counted from index 0, SetUp unlocks. Tests here rely on slot 4, the red one,
    // staying locked under this default.
    virtual int OpenedSlots() const { return 4; }

    static HeroData& Hero() { return *Content::Load<HeroData>("heroes/orphan/hero"); }
    // Asks the service at each call instead of keeping a reference in the fixture, so the answer
    // comes from whichever service is current.
    static HeroMind& Mind() { return Resolve<IMindService>().GetHeroMind(Hero()); }
    static MindScreenContext& Context() { return Resolve<MindScreenContext>(); }
    static WalletProvider& Wallet() { return Resolve<IStorageService>().Wallet(); }

    // Makes a common thought of one colour and puts it at the end of the hero's inventory. The
    // returned pointer is the inventory's own thought, so tests can compare by identity.
    static ThoughtPtr Think(ThoughtColor color, int power = 10) {
        const ThoughtPtr thought =
            Mind().ThoughtGenerator.GenerateNewThought({color, ThoughtType::Thought, ThoughtRarity::Common, 1}, Mind());
        // Replaces the generated power with a known one, before the thought is added, so that
        // whatever listens to the inventory sees the final value.
        thought->Power = power;
        Mind().Inventory.AddThought(thought);
        return thought;
    }

    // The path is relative to the screen's object. Both the object and the component have to
    // exist, since the result is dereferenced at once; a test that asks whether an object is there
    // calls Find itself.
    template <class T>
    T& At(std::string_view path) const {
        return *Ref(Screen->GetObject().Find(path))->GetComponent<T>();
    }
    MindSlotView& Slot(int idx) const { return At<MindSlotView>(Format("Root/Safe/Slots/Mind/Slot{0}", idx)); }
    ThoughtsInventoryPanel& Inventory() const { return At<ThoughtsInventoryPanel>("Root/Safe/Slots/Inventory"); }

    // Drags the thought from the view and lets go over the slot, or over the inventory, or over nothing.
    void DropOn(DraggableThoughtView& from, MindSlotView* slot, bool overInventory = false) const {
        MindThoughtDragHandler& drag = *Context().ThoughtDragHandler;
        drag.StartDrag(from);
        // Both targets are set between start and stop, because StopDrag decides by them where the
        // thought goes. Setting the two on each drop also keeps the result independent of any
        // earlier one.
        drag.SetPointerOverMindSlot(slot);
        drag.SetPointerOverInventory(Inventory(), overInventory);
        drag.StopDrag(from);
    }
    // Searches the elements of the page now shown, by the thought's identity. A thought on another
    // page, or one the listing has not taken up yet, ends in the exception, which fails the test.
    // Tests call this anew for each drag, since elements can be rebuilt when the listing changes.
    DraggableThoughtView& Listed(const ThoughtPtr& thought) const {
        for (const auto& element : Inventory().Elements())
            if (element->Thought() == thought) return *element->GetComponent<DraggableThoughtView>();
        throw std::runtime_error("not listed");
    }
    // The draggable view of the thought inside a slot, which sits under the slot's Unlocked child.
    DraggableThoughtView& Slotted(int idx) const {
        return At<DraggableThoughtView>(Format("Root/Safe/Slots/Mind/Slot{0}/Unlocked/Thought", idx));
    }
    // Whether something holds the menu's overlay lock, as the details panel and the recipes hint
    // do while they show.
    static bool Lock() { return Resolve<MainMenuContext>().OverlayNotificationLock().Value(); }

    // Without it, every sound that is asked for says that it is missing, and so can be counted.
    void LoseTheAudioManager() {
        AudioManager::GetInstance().GetObject().Destroy();
        RunFrames(1);
    }
    // Those that a press asks for, its button's own click among them.
    std::ptrdiff_t SoundsOfPress(Button& button) const {
        // Counts the warnings logged so far, so the difference around a press is the number of
        // sounds it asked for. It needs LoseTheAudioManager to have run. Tests take a press that
        // achieves nothing as the base and expect one more from a press that succeeds, so they
        // need not know how many sounds a plain click makes.
        const auto asked = [this] { return std::ranges::count(Logged(LogLevel::Warning), "AudioManager is missing."); };
        const std::ptrdiff_t before = asked();
        button.OnClick.Raise();
        return asked() - before;
    }

    Ref<MindScreen> Screen;
};

TEST_F(MindScreenTest, ADropGoesWhereItsColourAndLockAllow) {
    // Two colours, so that each refusal below has one cause: red meets a blue slot that is open,
    // then a red slot that is locked.
    const ThoughtPtr blue = Think(Blue), red = Think(Red);
    ASSERT_FALSE(Mind().Slots.Slots[4].IsUnlocked.Value()) << "the red slot is locked in a new save";
    RunFrames(1);

    DropOn(Listed(red), &Slot(0));
    DropOn(Listed(red), &Slot(4));
    // Thoughts are listed in the order they were added, so an untouched inventory reads blue, red.
    EXPECT_THAT(Mind().Inventory.Thoughts(), ElementsAre(blue, red)) << "a misfit or a locked slot took the thought";

    DropOn(Listed(blue), &Slot(0));
    EXPECT_EQ(Mind().Slots.Slots[0].GetThought(), blue);
    EXPECT_EQ(Slot(0).CachedThought(), blue);
    // Lets the screen pass a frame before the drag starts from the slot's own view instead of from
    // the list.
    RunFrames(1);
    // No slot and no inventory under the pointer: the thought stays where it was.
    DropOn(Slotted(0), nullptr);
    EXPECT_EQ(Mind().Slots.Slots[0].GetThought(), blue) << "dropped over nothing, it left its slot";
    // A slot that refuses a thought coming from another slot does not leave it there: the thought
    // returns to the inventory. It is added at the end, which is why the order is now red, blue.
    DropOn(Slotted(0), &Slot(1));
    EXPECT_FALSE(Mind().Slots.Slots[0].IsOccupied()) << "a green slot refused it, so it goes back";
    EXPECT_THAT(Mind().Inventory.Thoughts(), ElementsAre(red, blue));

    RunFrames(1);
    // Slot 3 is the second blue slot, so this drop is accepted and sets up the last case, a drop
    // on the inventory.
    DropOn(Listed(blue), &Slot(3));
    RunFrames(1);
    DropOn(Slotted(3), nullptr, true);
    EXPECT_FALSE(Mind().Slots.Slots[3].IsOccupied()) << "dropped on the inventory, it stays in its slot";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(MindScreenTest, OneDragAtATime) {
    const ThoughtPtr first = Think(Blue), second = Think(Blue);
    RunFrames(1);
    MindThoughtDragHandler& drag = *Context().ThoughtDragHandler;
    drag.StartDrag(Listed(first));
    // A drag is already under way, so this start is ignored and the first thought remains the
    // dragged one.
    drag.StartDrag(Listed(second));
    drag.SetPointerOverMindSlot(&Slot(0));
    // Ending a drag with a view that isn't the dragged one does nothing, even with a fitting slot
    // under the pointer. The slot stays the target, and the first view's own StopDrag then fills
    // it.
    drag.StopDrag(Listed(second));
    EXPECT_FALSE(Mind().Slots.Slots[0].IsOccupied()) << "the second drag was let go";
    drag.StopDrag(Listed(first));
    EXPECT_EQ(Mind().Slots.Slots[0].GetThought(), first);
    EXPECT_FALSE(drag.IsDragging());
}

TEST_F(MindScreenTest, TheInventoryPagesByColourAndMayShowAPagePastTheEnd) {
    const ThoughtPtr red = Think(Red), green = Think(Green);
    const ThoughtPtr redYellow =
        Mind().ThoughtGenerator.GenerateNewThought({Red, ThoughtType::Thought, ThoughtRarity::Common, 1}, Mind());
    // Colours are flags that can be combined. The second one is set before the thought is added,
    // so the listing already sorts it as red and yellow.
    redYellow->Colors = Red | Yellow;
    Mind().Inventory.AddThought(redYellow);
    std::vector<ThoughtPtr> listed;
    for (const auto& element : Inventory().Elements())
        listed.push_back(element->Thought());
    // The order of adding was red, green, red-yellow. The listing groups by colour instead, with
    // the mixed thought after the pure red one and before green. No frame is run, so the listing
    // has to follow the inventory at once.
    EXPECT_THAT(listed, ElementsAre(red, redYellow, green));

    // A page shows eight thoughts, and a full page already opens the next, empty one: the count of
    // pages is count / 8 + 1 in whole numbers. So 7 gives 1 page, 8 gives 2 with nothing on the
    // second, and 9 gives 2 with one thought on the second.
    const struct {
        int Thoughts, Pages, OnSecondPage;
    } cases[] = {{7, 1, 0}, {8, 2, 0}, {9, 2, 1}};
    for (const auto& [count, pages, onSecond] : cases) {
        Mind().Inventory.Clear();
        for (int idx = 0; idx < count - 1; ++idx)
            Think(Blue);
        // Together with the count - 1 blue ones this makes exactly count thoughts.
        Think(Green); // A change that refreshes the listing.
        EXPECT_EQ(Inventory().TotalPages(), pages) << count;
        if (pages < 2) continue;
        At<Button>("Root/Safe/Slots/Inventory/Next").OnClick.Raise();
        EXPECT_EQ(Inventory().Elements().size(), static_cast<std::size_t>(onSecond)) << count;
        // Returns to the first page, so that the next case starts there.
        At<Button>("Root/Safe/Slots/Inventory/Previous").OnClick.Raise();
    }

    // The last case left nine thoughts, so the second page holds one. Removing two leaves seven,
    // which fill a single page, while the shown page stays the second.
    At<Button>("Root/Safe/Slots/Inventory/Next").OnClick.Raise();
    for (int idx = 0; idx < 2; ++idx)
        Mind().Inventory.RemoveThought(Mind().Inventory.Thoughts().back());
    // The page index counts from 0 and is not pulled back when pages vanish. The player sees an
    // empty page, with the way forward closed and the way back open.
    EXPECT_EQ(Inventory().CurrentPage(), 1);
    EXPECT_TRUE(Inventory().Elements().empty());
    EXPECT_FALSE(At<Button>("Root/Safe/Slots/Inventory/Next").Interactable());
    EXPECT_TRUE(At<Button>("Root/Safe/Slots/Inventory/Previous").Interactable());
}

// However far past the end the shown page has fallen, the previous button steps back one page a press.
TEST_F(MindScreenTest, ThePreviousButtonStepsBackFromFarPastTheEnd) {
    Button& next = At<Button>("Root/Safe/Slots/Inventory/Next");
    Button& previous = At<Button>("Root/Safe/Slots/Inventory/Previous");
    Mind().Inventory.Clear();
    // With eight thoughts to a page and a full page opening the next, the third page appears at 16
    // thoughts.
    while (Inventory().TotalPages() < 3)
        Think(Blue);
    next.OnClick.Raise();
    next.OnClick.Raise();
    ASSERT_EQ(Inventory().CurrentPage(), 2);
    // Leaves one thought, and so one page, while the shown index is still 2, two pages past the
    // last.
    while (Mind().Inventory.Thoughts().size() > 1)
        Mind().Inventory.RemoveThought(Mind().Inventory.Thoughts().back());
    ASSERT_EQ(Inventory().TotalPages(), 1);

    // The step goes from 2 to 1 and not straight to the last real page, so the list is still empty
    // after the first press and shows the one thought after the second.
    previous.OnClick.Raise();
    EXPECT_EQ(Inventory().CurrentPage(), 1);
    EXPECT_TRUE(Inventory().Elements().empty());
    previous.OnClick.Raise();
    EXPECT_EQ(Inventory().CurrentPage(), 0);
    EXPECT_EQ(Inventory().Elements().size(), 1u);
    EXPECT_FALSE(previous.Interactable());
}

// The effect of an element whose narrative is unread waits a moment on a routine that outlives the element.
TEST_F(MindScreenTest, AnElementRebuiltDuringItsWaitPlaysNoEffect) {
    // Builds on the game's own thought element but points its effect at a child called Effect, so
    // the test can find the particle system by name.
    WriteContent("test/mind/thought", R"(
        like: ui/menu/mind/_thought
        components: [MindInventoryThoughtView: {narrativeWasNotUnlockedParticleSystem: Effect}]
        children: {Effect: {components: [ParticleSystem]}}
    )");
    // Makes an element outside the inventory's list, directly under the screen, so that the test
    // alone decides when it is destroyed. Its thought is new and its narrative unread, which
    // starts the wait.
    const auto make = [this] {
        const Ref<MindInventoryThoughtView> view = Instantiator::Instance().Instantiate(
            Ref<MindInventoryThoughtView>(LoadTemplate<MindInventoryThoughtView>("test/mind/thought")),
            &Screen->GetTransform());
        view->Setup(Think(Blue));
        return view;
    };
    const Ref<MindInventoryThoughtView> kept = make(), rebuilt = make();
    // Kept from before the destruction: afterwards the element can no longer be asked for its
    // effect.
    const Ref<ParticleSystem> effect = rebuilt->GetObject().Find("Effect")->GetComponent<ParticleSystem>();
    rebuilt->GetObject().Destroy();
    // Long enough for the wait to end. The kept element proves it, because its effect is playing
    // by now; without it, silence from the destroyed one would prove nothing.
    RunSeconds(0.5);
    EXPECT_TRUE(kept->GetObject().Find("Effect")->GetComponent<ParticleSystem>()->IsEmitting());
    EXPECT_FALSE(effect);
    EXPECT_TRUE(TakeErrors().empty());

    // Reading the narrative stops the effect at once, with no frame in between.
    kept->Thought()->SetDidUnlockNarrative();
    EXPECT_FALSE(kept->GetObject().Find("Effect")->GetComponent<ParticleSystem>()->IsEmitting());
}

TEST_F(MindScreenTest, UnlockingASlotTakesItsPriceAndOpensItForEveryHero) {
    // Empties the wallet first, so that the nine keys added next are all there is. The slot costs
    // ten, so one is lacking.
    Wallet().Take(CurrencyEnum::Key, Wallet().Keys().Value());
    Wallet().Add(CurrencyEnum::Key, 9);
    LoseTheAudioManager();
    UnlockMindSlotPanel& panel = *Context().UnlockSlotPanel;
    panel.Show(4);
    RunSeconds(0.5);
    Button& unlock = At<Button>("Root/Unlock/Body/Unlock");
    EXPECT_FALSE(unlock.Interactable());
    // The click is raised directly on a button that isn't interactable, so the slot must also stay
    // locked when a press does arrive. The sounds of this refused press are the base for the paid
    // one.
    const std::ptrdiff_t click = SoundsOfPress(unlock);
    EXPECT_FALSE(Mind().Slots.Slots[4].IsUnlocked.Value());

    // The tenth key makes the price exact, and the wallet ends at 0.
    Wallet().Add(CurrencyEnum::Key, 1);
    panel.Show(4);
    EXPECT_EQ(SoundsOfPress(unlock), click + 1) << "the unlock's own sound";
    EXPECT_EQ(Wallet().Keys().Value(), 0);
    // Slots are unlocked for the player and not for one hero, so another hero's mind must show the
    // same slot open.
    HeroMind& other = Resolve<IMindService>().GetHeroMind(*Content::Load<HeroData>("heroes/vareroz/hero"));
    EXPECT_TRUE(Mind().Slots.Slots[4].IsUnlocked.Value());
    EXPECT_TRUE(other.Slots.Slots[4].IsUnlocked.Value());
    EXPECT_TRUE(Screen->GetObject().Find("Root/Safe/Slots/Mind/Slot4/Unlocked")->ActiveSelf());
}

// Adds the way into the merger and the filling of its slots. Enter merge mode before laying
// thoughts out, because entering empties the merger's slots.
class MindMergeTest : public MindScreenTest {
protected:
    ThoughtsMergerPanel& Merger() const { return At<ThoughtsMergerPanel>("Root/Safe/Merge/Merger"); }
    ThoughtsMergerSlotView& MergeSlot(int idx) const {
        return At<ThoughtsMergerSlotView>(Format("Root/Safe/Merge/Merger/Slot{0}", idx));
    }
    // The merger is reached in two presses, through the library, with a frame after each so that
    // the next panel is up before it is used.
    void EnterMergeMode() {
        At<Button>("Root/Safe/Modes/Library").OnClick.Raise();
        RunFrames(1);
        At<Button>("Root/Safe/Library/Bottom/Merge").OnClick.Raise();
        RunFrames(1);
    }
    // True when the object and all its parents are active, so it also tells whether the panel
    // around it is shown. ActiveSelf, used elsewhere, reads the object's own flag alone.
    bool Shown(std::string_view path) const { return Screen->GetObject().Find(path)->ActiveInHierarchy(); }
    static void LayOut(const std::vector<ThoughtPtr>& thoughts) {
        // The first thought goes to slot 0, the next to slot 1 and so on. Slots beyond the end of
        // the list keep what they hold.
        for (int idx = 0; const ThoughtPtr& thought : thoughts)
            Mind().ThoughtsMerger.SetThoughtToMergerSlot(thought, idx++);
    }
};

// The library is the only way to the merger; its shop button hands over to the shop's book page.
TEST_F(MindMergeTest, TheLibraryLeadsBackToTheSlotsToTheMergerAndToTheBookShop) {
    int shopRequests = 0;
    // The handler refers to a local counter, so it has to be unsubscribed before the test returns;
    // the event would otherwise keep a reference to a variable that is gone.
    Resolve<ShopViewModel>().OnShowLibraryAndHideOnBackRequestedEvent.Subscribe(this, [&] { ++shopRequests; });
    EXPECT_EQ(Screen->GetObject().Find("Root/Safe/Modes/Merge"), nullptr);
    // Each pair names a button in the library and the panel that must show after its press. The
    // shop button leaves the library showing, since the shop is asked for by an event.
    const std::array<std::pair<std::string_view, std::string_view>, 3> exits{
        {{"Top/Back", "Root/Safe/Slots"}, {"Bottom/Merge", "Root/Safe/Merge"}, {"Bottom/Shop", "Root/Safe/Library"}}};
    for (const auto& [button, shown] : exits) {
        At<Button>("Root/Safe/Modes/Library").OnClick.Raise();
        RunFrames(1);
        ASSERT_TRUE(Shown("Root/Safe/Library")) << button;
        At<Button>(Format("Root/Safe/Library/{0}", button)).OnClick.Raise();
        RunFrames(1);
        EXPECT_TRUE(Shown(shown)) << button;
        // Merge mode is on after the second exit and off after the other two. The third round
        // therefore also enters the library from the merger.
        EXPECT_EQ(Context().IsInMergeMode, shown == "Root/Safe/Merge") << button;
    }
    // Of the three exits, the shop button alone raises the request.
    EXPECT_EQ(shopRequests, 1);
    Resolve<ShopViewModel>().OnShowLibraryAndHideOnBackRequestedEvent.Unsubscribe(this);
}

TEST_F(MindMergeTest, EachEntryStartsEmptyAndAMergeNeedsARecipeAndItsDust) {
    std::vector<ThoughtPtr> blues(6);
    for (ThoughtPtr& blue : blues)
        blue = Think(Blue);
    const ThoughtPtr red = Think(Red);
    EnterMergeMode();
    // Leaves thoughts in three slots and then goes away. On the next entry the slots are empty and
    // all seven thoughts, six blue and one red, are back in the merger's own inventory.
    LayOut({blues[0], blues[1], red});
    At<Button>("Root/Safe/Modes/Slots").OnClick.Raise();
    EnterMergeMode();
    EXPECT_TRUE(Mind().ThoughtsMerger.GetSlotThoughts().empty());
    EXPECT_EQ(Mind().ThoughtsMerger.Inventory.Thoughts().size(), 7u);

    // Six filled slots that fit no recipe, because the last one is red. There is no price to show,
    // and the preview says that the result is unknown.
    LayOut({blues[0], blues[1], blues[2], blues[3], blues[4], red});
    Label& price = At<Label>("Root/Safe/Merge/Merger/Merge/Price");
    EXPECT_EQ(price.Text(), "");
    EXPECT_TRUE(Shown("Root/Safe/Merge/Merger/Preview/Unknown"));
    Button& merge = At<Button>("Root/Safe/Merge/Merger/Merge");
    merge.OnClick.Raise();
    EXPECT_TRUE(Shown("Root/Safe/Merge/Merger/Incorrect"));
    // Puts the sixth blue over the red one, which completes a recipe: the complaint goes away, and
    // the price and the preview appear.
    Mind().ThoughtsMerger.SetThoughtToMergerSlot(blues[5], 5);
    EXPECT_FALSE(Shown("Root/Safe/Merge/Merger/Incorrect")) << "a change of the slots keeps the complaint";
    EXPECT_NE(price.Text(), "");
    EXPECT_FALSE(Shown("Root/Safe/Merge/Merger/Preview/Unknown"));

    Wallet().Take(CurrencyEnum::MindDust, Wallet().MindDust().Value());
    LoseTheAudioManager();
    // The recipe is right but the dust is gone, so nothing merges. This press gives the base for
    // counting sounds.
    const std::ptrdiff_t click = SoundsOfPress(merge);
    EXPECT_EQ(Mind().Inventory.Thoughts().size(), 7u) << "merged without the dust";
    Wallet().Add(CurrencyEnum::MindDust, 1000);
    EXPECT_EQ(SoundsOfPress(merge), click + 1) << "the merge's own sound";
    // Six of the seven thoughts are used up and one is made: 7 - 6 + 1 = 2. The red one remains,
    // and the new idea is added at the end.
    ASSERT_EQ(Mind().Inventory.Thoughts().size(), 2u);
    EXPECT_EQ(Mind().Inventory.Thoughts().back()->Type, ThoughtType::Idea);
    EXPECT_TRUE(TakeErrors().empty());
}

// The merge button looks unusable, by the rule of every control, whenever a press can't merge; without a recipe,
// empty slots included, a press still answers with why.
TEST_F(MindMergeTest, TheMergeButtonGreysOutWheneverAPressCannotMerge) {
    std::vector<ThoughtPtr> blues(6);
    for (ThoughtPtr& blue : blues)
        blue = Think(Blue);
    const ThoughtPtr red = Think(Red);
    EnterMergeMode();
    Button& merge = At<Button>("Root/Safe/Merge/Merger/Merge");
    // What a player would notice of the button: whether it takes a press, how grey it is drawn and
    // how opaque. No frame runs between the changes below and these readings, so the look has to
    // follow the slots and the wallet at once.
    const auto look = [&] {
        const CanvasState state = Canvas::StateOf(merge.GetObject());
        return std::tuple(merge.IsUsable(), state.Grey, state.Tint.A);
    };
    // The first two look the same and differ in whether a press is taken. Without a recipe a press
    // has something to explain; with a recipe but too little dust the button is shut.
    const std::tuple<bool, float, float> grey{false, 1.0f, 0.55f}, greyButPressable{true, 1.0f, 0.55f},
        live{true, 0.0f, 1.0f};
    EXPECT_EQ(look(), greyButPressable) << "every slot empty";
    merge.OnClick.Raise();
    EXPECT_TRUE(Shown("Root/Safe/Merge/Merger/Incorrect")) << "a press on empty slots says why";
    LayOut({blues[0], blues[1], blues[2], blues[3], blues[4], red});
    EXPECT_EQ(look(), greyButPressable) << "no recipe fits";
    // From here on a recipe is laid out, so the wallet alone decides between the shut and the live
    // look.
    Mind().ThoughtsMerger.SetThoughtToMergerSlot(blues[5], 5);
    Wallet().Take(CurrencyEnum::MindDust, Wallet().MindDust().Value());
    EXPECT_EQ(look(), grey) << "a recipe whose dust is lacking";
    Wallet().Add(CurrencyEnum::MindDust, 1000);
    EXPECT_EQ(look(), live) << "a recipe and its dust";
}

// The recipes hint marks the recipes as seen but leaves the writing to the next save.
TEST_F(MindMergeTest, TheRecipesHintMarksTheRecipesSeenWithoutSaving) {
    // Makes the hint due again in the data held in memory.
    Resolve<IStorageService>().User().Data().TutorialProgressionData.DidOpenRecipes = false;
    EnterMergeMode();
    RunSeconds(3);
    ASSERT_TRUE(At<MaskedAreaView>("Root/Safe/Merge/Merger/Preview/Mask").IsActive());
    EXPECT_TRUE(Resolve<IStorageService>().User().Data().TutorialProgressionData.DidOpenRecipes);
    // A new launch reads the save again. The flag that was just seen as true is false there,
    // because showing the hint did not write it. After this the test looks at the storage alone,
    // since the screen belonged to the earlier launch.
    Relaunch();
    EXPECT_FALSE(Resolve<IStorageService>().User().Data().TutorialProgressionData.DidOpenRecipes);
}

// The hint over the preview holds the menu's overlay lock while it shows.
TEST_F(MindMergeTest, TheRecipesHintLetsGoOfTheLockWhenUsedOrLeft) {
    // Opening the recipes from the preview, or leaving for the slots or the library.
    for (const std::string_view way :
         {"Root/Safe/Merge/Merger/Preview", "Root/Safe/Modes/Slots", "Root/Safe/Modes/Library"}) {
        // Showing the hint sets the flag, so each round has to clear it for the hint to come
        // again.
        Resolve<IStorageService>().User().Data().TutorialProgressionData.DidOpenRecipes = false;
        EnterMergeMode();
        RunSeconds(3);
        MaskedAreaView& hint = At<MaskedAreaView>("Root/Safe/Merge/Merger/Preview/Mask");
        ASSERT_TRUE(hint.IsActive());
        ASSERT_TRUE(Lock());
        At<Button>(way).OnClick.Raise();
        // The press on the preview opens the recipes panel. It is closed before the lock is read,
        // so that the check is made with neither the hint nor that panel showing.
        Context().MergeRecipesPanel->CloseInstantly();
        EXPECT_FALSE(hint.IsActive()) << way;
        EXPECT_FALSE(Lock()) << way;
    }
    // The last round left the flag set, and this time it isn't cleared, so the same wait brings no
    // hint.
    EnterMergeMode();
    RunSeconds(3);
    EXPECT_FALSE(At<MaskedAreaView>("Root/Safe/Merge/Merger/Preview/Mask").IsActive()) << "shown once opened";
}

TEST_F(MindScreenTest, DetailsRevealANarrativeOnceAndTurnAThoughtToDust) {
    const ThoughtPtr thought = Think(Blue);
    // A known gain, so that the change in the wallet can be checked exactly at the end.
    thought->DustGain = 5;
    Label& narrative = At<Label>("Root/Details/Body/Narrative");
    Context().ThoughtDetailsPanel->Open(thought);
    const MindSlotStatChangePopup& popup = At<MindSlotStatChangePopup>("Root/Safe/Slots/Mind/Slot0");
    EXPECT_EQ(At<Label>("Root/Details/Body/Modifiers").Text(), popup.TextFor(*thought))
        << "the modifiers read as the slot's pop-up writes them";
    // Opening marks the narrative as read at once, while the label still hides it; the text itself
    // is complete two seconds later. A second opening skips this, so its check needs no wait.
    EXPECT_EQ(narrative.Text(), "???");
    EXPECT_TRUE(thought->DidUnlockNarrative);
    EXPECT_TRUE(Lock());
    RunSeconds(2);
    const std::string text = thought->NarrativeKey.GetString();
    EXPECT_EQ(narrative.Text(), text);
    Context().ThoughtDetailsPanel->Close();
    EXPECT_FALSE(Lock());
    Context().ThoughtDetailsPanel->Open(thought);
    EXPECT_EQ(narrative.Text(), text) << "a revealed narrative is shown at once";

    const int dust = Wallet().MindDust().Value();
    LoseTheAudioManager();
    // The first press just asks for confirmation, so it gives the base count of sounds. The Yes
    // button then turns the thought to dust, which also removes it from the inventory and releases
    // the overlay lock.
    const std::ptrdiff_t click = SoundsOfPress(At<Button>("Root/Details/Body/Dust/Button"));
    EXPECT_TRUE(Screen->GetObject().Find("Root/Details/Body/Dust/Confirm")->ActiveSelf());
    EXPECT_EQ(SoundsOfPress(At<Button>("Root/Details/Body/Dust/Confirm/Yes")), click + 1) << "the dust's own sound";
    EXPECT_EQ(Wallet().MindDust().Value(), dust + 5);
    EXPECT_FALSE(Mind().Inventory.ThoughtExists(thought));
    EXPECT_FALSE(Lock());
}

TEST_F(MindScreenTest, ThePowerCountsToEachNewValueAndGrowsOrShrinks) {
    Label& power = At<Label>("Root/Safe/Stats/Power");
    const int base = Mind().CalculateHeroPower();
    EXPECT_EQ(power.Text(), Format("{0}", base)) << "the first value is written at once";
    const ThoughtPtr strong = Think(Blue, 50);
    // A blue thought of power 50 in the first, blue slot raises the hero's power.
    Mind().SetThoughtToMindSlot(strong, 0);
    // Falls within the change, when the label is enlarged for a gain or shrunk for a loss. The
    // size is compared with 1 and not with an exact value, so the check doesn't depend on the
    // curve; a second later the label is back at 1 with the final number.
    RunSeconds(0.4);
    EXPECT_GT(power.GetTransform().LocalScale().x, 1.0f);
    RunSeconds(1);
    EXPECT_EQ(power.Text(), Format("{0}", Mind().CalculateHeroPower()));
    EXPECT_FLOAT_EQ(power.GetTransform().LocalScale().x, 1);

    Mind().ReturnThoughtToInventory(strong);
    RunSeconds(0.4);
    EXPECT_LT(power.GetTransform().LocalScale().x, 1.0f);
    RunSeconds(1);
    EXPECT_EQ(power.Text(), Format("{0}", base));
}

TEST_F(MindScreenTest, TheHandShowsTheFirstMoveUntilTheListingChanges) {
    Resolve<IStorageService>().User().Data().TutorialProgressionData.DidAssignThought = false;
    // SetUp has already opened the screen, so it is closed and opened again to start with the
    // cleared flag and an empty inventory.
    Screen->CloseInstantly();
    Mind().Inventory.Clear();
    Screen->OpenScreen();
    const auto hand = [this] { return Screen->GetObject().Find("Root/Hand")->ActiveSelf(); };
    RunSeconds(2);
    EXPECT_FALSE(hand()) << "shown over an empty inventory";
    Resolve<MainMenuContext>().EnableNotificationLock();
    // Nine thoughts make a second page, which the Next button below needs.
    for (int idx = 0; idx < 9; ++idx)
        Think(Blue);
    RunSeconds(2);
    EXPECT_FALSE(hand()) << "shown under an overlay";
    Resolve<MainMenuContext>().DisableNotificationLock();
    // With the lock gone and a thought to point at, the hand appears within this time, without
    // reopening the screen.
    RunSeconds(1.1);
    EXPECT_TRUE(hand());

    // Going there and back ends on the same page, yet the listing has changed on the way. That is
    // enough to put the hand away and to record the first move as learnt, although no thought was
    // assigned.
    At<Button>("Root/Safe/Slots/Inventory/Next").OnClick.Raise();
    At<Button>("Root/Safe/Slots/Inventory/Previous").OnClick.Raise();
    EXPECT_FALSE(hand());
    EXPECT_TRUE(Resolve<IStorageService>().User().Data().TutorialProgressionData.DidAssignThought);
}

// A new save, where only the slot that every player has from the start is open.
class MindScreenOnANewSave : public MindScreenTest {
protected:
    // With 0 the loop in SetUp unlocks nothing, and the open slots are those of the save.
    int OpenedSlots() const override { return 0; }
};

// The hand that shows the first move drags its fingertip from the listed thought into the open slot, on every upright
// screen: the list and the slots move apart as the screen grows taller.
TEST_F(MindScreenOnANewSave, TheHandDragsTheFirstThoughtIntoTheOpenSlotAtEveryHeight) {
    Resolve<IStorageService>().User().Data().TutorialProgressionData.DidAssignThought = false;
    Screen->CloseInstantly();
    Mind().Inventory.Clear();
    Screen->OpenScreen();
    const ThoughtPtr thought = Think(Blue);
    RunSeconds(1.1);
    const GameObject& hand = *Screen->GetObject().Find("Root/Hand");
    ASSERT_TRUE(hand.ActiveSelf());
    // Finds the lowest index of an open slot rather than assuming one. The result is dereferenced
    // directly, so at least one slot has to be open. The iterator stays valid after the temporary
    // view is gone, because an iota view's iterators hold their own value.
    const int open = *std::ranges::find_if(std::views::iota(0, MindSlotCount),
                                           [](int idx) { return Mind().Slots.Slots[idx].IsUnlocked.Value(); });
    const auto bounds = [](const GameObject& object) { return RectTransform::Of(&object)->WorldBounds(); };
    // From narrow and tall to nearly square. The loop keeps the same hand and thought, so the hand
    // has to adapt to a layout that changes while it moves.
    for (const Vec2i& window : {Vec2i{600, 1400}, Vec2i{720, 1280}, Vec2i{900, 1200}}) {
        engine::Screen::SetWindowSize(window);
        RunSeconds(1.1); // a leg begun before the change ends where the old layout had its end
        std::vector<Vec2> fingertips;
        // 70 frames of 1/30 s are about 2.3 seconds. The sampling has to reach both ends of the
        // move, wherever in its cycle the hand is at the start.
        for (int frame = 0; frame < 70; ++frame) {
            RunSeconds(1 / 30.f);
            const Rect drawn = bounds(hand);
            // The fingertip is taken as the middle of the drawn width, 5% of the height in from
            // the Max().y edge: with a height of 100 and a Max().y of 300, that is y = 295.
            fingertips.emplace_back(drawn.Center().x, drawn.Max().y - 0.05f * drawn.Height);
        }
        // The two ends of the move are the two places farthest apart.
        std::pair<Vec2, Vec2> ends;
        // Compares each place with each other one, starting from two equal points at distance 0.
        // The pair comes out in the order the frames were sampled, so it may run from slot to list
        // as well as from list to slot; both directions are accepted below.
        for (const Vec2& one : fingertips)
            for (const Vec2& other : fingertips)
                if (glm::distance(one, other) > glm::distance(ends.first, ends.second)) ends = {one, other};
        const Rect listed = bounds(Listed(thought).GetObject());
        const Rect slot = bounds(Slot(open).GetObject());
        const bool fromListToSlot = listed.Contains(ends.first) && slot.Contains(ends.second);
        const bool fromSlotToList = listed.Contains(ends.second) && slot.Contains(ends.first);
        EXPECT_TRUE(fromListToSlot || fromSlotToList)
            << window.x << "x" << window.y << ": the hand goes from (" << ends.first.x << ", " << ends.first.y
            << ") to (" << ends.second.x << ", " << ends.second.y << ")";
    }
}

TEST_F(MindScreenTest, ABookShowsItsLeastPowerAndTwiceItsMost) {
    // Powers 10 for a common thought, 20 for a rare one and 30 for a common idea.
    WriteContent("test/mind/range", R"(
        book:
          type: BookSo
          icon: art/icons/books/red
          randomThoughts: [{item: {type: Idea}}, {item: {type: Thought, rarity: Rare}}, {item: {type: Thought}}]
          thoughtsCount: [{item: 1}]
        settings:
          like: mind/thoughts/settings
          thoughtPower: {thoughtValues: [10, 0, 0], ideasValues: [0, 30, 0], rarityOffsets: [0, 5, 10]}
        label:
          components: [Label, HeroPowerMinMaxLabel: {minMaxLabel: ., settings: test/mind/range/settings}]
    )");
    // The text above defines three nodes under one name, and each is loaded by its own path: the
    // label here, its settings by reference and the book below.
    const Ref<HeroPowerMinMaxLabel> label = Instantiator::Instance().Instantiate(
        Ref<HeroPowerMinMaxLabel>(LoadTemplate<HeroPowerMinMaxLabel>("test/mind/range/label")),
        &Screen->GetTransform());
    label->Setup(*Content::Load<BookSo>("test/mind/range/book"));
    // The book gives one thought. The weakest it can give has power 10, and the strongest has 30,
    // which is doubled to 60. The rare thought's 20 lies between and appears in neither number.
    EXPECT_EQ(label->GetComponent<Label>()->Text(), "min 10 - max 60");
}

// The slot views as the result screen uses them: bound, then cut off from their slots while the run is settled.
TEST_F(MindScreenTest, ASlotTakesItsColoursPicturesAndShowsEnergySpentAfterARun) {
    // The orphan's second slot is green.
    MindSlotView& green = Slot(1);
    EXPECT_EQ(At<Image>("Root/Safe/Slots/Mind/Slot1/Socket").GetSprite(), green.GetSlotSprite(Green));
    EXPECT_EQ(At<Image>("Root/Safe/Slots/Mind/Slot1/Glow").GetSprite(), green.GetBorderSprite(Green));
    EXPECT_NE(green.GetSlotSprite(Green), green.GetSlotSprite(Red));
    EXPECT_EQ(green.GetSlotSprite(Red | Yellow), green.GetSlotSprite(Red)) << "a mixed colour is red";

    const ThoughtPtr halfFull = Think(Blue), lastCharge = Think(Blue);
    // Both hold two charges at most. After one is spent below, the first goes from 2 to 1 and is
    // half full, and the second goes from 1 to 0 and is lost.
    halfFull->EnergyCapacity = lastCharge->EnergyCapacity = 2;
    halfFull->CurrentEnergy = 2;
    lastCharge->CurrentEnergy = 1;
    Mind().SetThoughtToMindSlot(halfFull, 0);
    Mind().SetThoughtToMindSlot(lastCharge, 3);
    // Cut off before the energy is spent, so that the views go on showing the old state until they
    // are told to update.
    for (const int idx : {0, 3})
        Slot(idx).UnsubscribeFromSlot();
    for (const ThoughtPtr& thought : {halfFull, lastCharge})
        thought->SpendEnergy(1);
    Mind().Slots.Slots[3].Clear();
    EXPECT_EQ(Slot(3).CachedThought(), lastCharge) << "an unsubscribed view followed its slot";

    Image& icon = At<Image>("Root/Safe/Slots/Mind/Slot3/Unlocked/Thought/Icon");
    Image& fill = At<Image>("Root/Safe/Slots/Mind/Slot3/Unlocked/Energy/Fill");
    // The charge is already spent, but the bar still shows 1 of 2.
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);
    // Now the views read the thoughts they have kept and move to the new energy, although slot 3
    // itself has been cleared.
    for (const int idx : {0, 3})
        Slot(idx).UpdateEnergyView();
    // Half a second in, the bar is between its old and new value; at 1.1 seconds it has arrived.
    RunSeconds(0.5);
    EXPECT_GT(fill.FillAmount(), 0);
    EXPECT_LT(fill.FillAmount(), 0.5f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0);
    EXPECT_FLOAT_EQ(At<Image>("Root/Safe/Slots/Mind/Slot0/Unlocked/Energy/Fill").FillAmount(), 0.5f);
    // At 1.6 seconds the icon of the spent thought is larger than normal, and a second later it
    // has shrunk to nothing. The other thought still has a charge, so its icon keeps its size.
    RunSeconds(0.5);
    EXPECT_GT(icon.GetTransform().LocalScale().x, 1) << "the lost thought swells first";
    EXPECT_FLOAT_EQ(At<Image>("Root/Safe/Slots/Mind/Slot0/Unlocked/Thought/Icon").GetTransform().LocalScale().x, 1);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 0);
}

TEST_F(MindScreenTest, TheAmbitionViewMarksAStageThatCanBeClaimed) {
    const Ref<AmbitionSlotView> view = Instantiator::Instance().Instantiate(
        Ref<AmbitionSlotView>(LoadTemplate<AmbitionSlotView>("ui/menu/mind/_ambition")), &Screen->GetTransform());
    // The view is bound to the hero's mind and follows its ambitions from then on, as the checks
    // without a frame in between show.
    view->Setup(Mind());
    RunFrames(1);
    const auto shown = [&view](std::string_view path) { return view->GetObject().Find(path)->ActiveInHierarchy(); };
    EXPECT_EQ(Ref(view->GetObject().Find("Icon"))->GetComponent<Image>()->GetSprite(),
              Mind().Ambitions.CurrentAmbition().GetCurrentStage().Icon());
    EXPECT_FALSE(shown("Rays"));

    HeroAmbitions& ambitions = Mind().Ambitions;
    // Adds exactly what the current stage requires, so reaching the requirement is enough to make
    // it claimable.
    ambitions.AddExperience(
        ambitions.CurrentAmbition().GetExperienceRequirement(ambitions.CurrentAmbition().GetCurrentStage()));
    ASSERT_TRUE(ambitions.CanUpgradeAmbition(ambitions.CurrentAmbition()));
    EXPECT_TRUE(shown("Rays"));
    EXPECT_TRUE(shown("Dot/Dot"));
    RunSeconds(0.5);
    EXPECT_GT(view->GetObject().Find("Icon")->GetTransform().LocalScale().x, 1) << "the icon pulses";

    ambitions.UpgradeAmbition(&ambitions.CurrentAmbition());
    EXPECT_FALSE(shown("Rays"));
    // Claiming the stage ends the pulse and puts the icon back to its normal size at once,
    // wherever in the pulse it was.
    EXPECT_FLOAT_EQ(view->GetObject().Find("Icon")->GetTransform().LocalScale().x, 1);
}

// The result screen's slots have no mind screen: they show, and buy nothing.
class MindSlotsInARun : public GameTest {};

TEST_F(MindSlotsInARun, ASlotWithoutTheMindScreenShowsAndBuysNothing) {
    Launch();
    StartRun();
    // A panel of six slots and six brain sections, each named in the panel's lists and defined as
    // a child of the same name. The sections refer to a node written just below, so both texts
    // have to be in place before the panel is instantiated.
    WriteContent("test/mind/slots", R"(
        components: [Canvas, MindSlotsPanel: {slots: [S0, S1, S2, S3, S4, S5], brainSections: [B0, B1, B2, B3, B4, B5]}]
        children:
          S0: {like: ui/menu/mind/_slot}
          S1: {like: ui/menu/mind/_slot}
          S2: {like: ui/menu/mind/_slot}
          S3: {like: ui/menu/mind/_slot}
          S4: {like: ui/menu/mind/_slot}
          S5: {like: ui/menu/mind/_slot}
          B0: {like: test/mind/slots/lobe}
          B1: {like: test/mind/slots/lobe}
          B2: {like: test/mind/slots/lobe}
          B3: {like: test/mind/slots/lobe}
          B4: {like: test/mind/slots/lobe}
          B5: {like: test/mind/slots/lobe}
    )");
    WriteContent("test/mind/slots/lobe", R"(
        components: [Image, BrainSectionView: {image: ., redMaterial: ui/menu/mind/brain/red, greenMaterial: ui/menu/mind/brain/green,
                                               blueMaterial: ui/menu/mind/brain/blue, yellowMaterial: ui/menu/mind/brain/yellow}]
    )");
    const Ref<MindSlotsPanel> panel =
        Instantiator::Instance().Instantiate(Ref<MindSlotsPanel>(LoadTemplate<MindSlotsPanel>("test/mind/slots")));
    HeroMind& mind = Resolve<IMindService>().GetHeroMind(*Content::Load<HeroData>("heroes/orphan/hero"));
    panel->Setup(mind);
    RunFrames(2);
    // The last slot, which is green and still locked. Its socket must show its colour even so.
    MindSlotView& locked = *panel->Slots()[5];
    ASSERT_FALSE(locked.Slot()->IsUnlocked.Value());
    EXPECT_TRUE(locked.GetObject().Find("Locked")->ActiveSelf());
    EXPECT_EQ(Ref(locked.GetObject().Find("Socket"))->GetComponent<Image>()->GetSprite(), locked.GetSlotSprite(Green));
    // A press on the lock has no unlock panel to open here. It must neither open the slot nor log
    // an error.
    Ref(locked.GetObject().Find("Locked"))->GetComponent<Button>()->OnClick.Raise();
    RunFrames(1);
    EXPECT_FALSE(mind.Slots.Slots[5].IsUnlocked.Value());
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace dravelund
