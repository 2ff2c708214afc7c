#include "app/scopes/instantiator.h"
#include "app/storage/i_storage_service.h"
#include "app/storage/providers/simple_providers.h"
#include "app/storage/wallet/wallet_provider.h"
#include "engine/content/content.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/book_data.h"
#include "meta/hero/mind_service.h"
#include "meta/hero/thought_generator.h"
#include "support/game_test.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/mind/mind_screen.h"
#include "ui/menu/mind/mind_screen_context.h"
#include "ui/menu/mind/mind_slot_views.h"
#include "ui/menu/mind/thought_drag.h"
#include "ui/menu/mind/thoughts_inventory_panel.h"
#include "ui/menu/mind/thoughts_merger_panel.h"

namespace dravelund {
namespace {

using enum ThoughtColor;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The mind screen of the real menu, open on the orphan, whose slots are blue, green, yellow, blue, red and green; all
// but the last two are open.
class MindScreenTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        RunSeconds(1);
        for (int idx = 0; idx < 4; ++idx)
            Resolve<IMindService>().UnlockMindSlot(idx);
        Screen = Instantiator::Instance().Instantiate(Ref<MindScreen>(LoadTemplate<MindScreen>("ui/menu/mind/screen")),
                                                      &Resolve<MainMenuContext>().OverlayCanvas().GetTransform());
        RunFrames(1);
        Screen->Setup(Hero());
        Screen->OpenScreen();
        RunFrames(2);
    }

    static HeroData& Hero() { return *Content::Load<HeroData>("heroes/orphan/hero"); }
    static HeroMind& Mind() { return Resolve<IMindService>().GetHeroMind(Hero()); }
    static MindScreenContext& Context() { return Resolve<MindScreenContext>(); }
    static WalletProvider& Wallet() { return Resolve<IStorageService>().Wallet(); }

    static ThoughtPtr Think(ThoughtColor color, int power = 10) {
        const ThoughtPtr thought = Mind().ThoughtGenerator.GenerateNewThought({color, ThoughtType::Thought}, Mind());
        thought->Power = power;
        Mind().Inventory.AddThought(thought);
        return thought;
    }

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
        drag.SetPointerOverMindSlot(slot);
        drag.SetPointerOverInventory(Inventory(), overInventory);
        drag.StopDrag(from);
    }
    DraggableThoughtView& Listed(const ThoughtPtr& thought) const {
        for (const auto& element : Inventory().Elements())
            if (element->Thought() == thought) return *element->GetComponent<DraggableThoughtView>();
        throw std::runtime_error("not listed");
    }
    DraggableThoughtView& Slotted(int idx) const {
        return At<DraggableThoughtView>(Format("Root/Safe/Slots/Mind/Slot{0}/Unlocked/Thought", idx));
    }
    static bool Lock() { return Resolve<MainMenuContext>().OverlayNotificationLock().Value(); }

    Ref<MindScreen> Screen;
};

TEST_F(MindScreenTest, ADropGoesWhereItsColourAndLockAllow) {
    const ThoughtPtr blue = Think(Blue), red = Think(Red);
    ASSERT_FALSE(Mind().Slots.Slots[4].IsUnlocked.Value()) << "the red slot is locked in a new save";
    RunFrames(1);

    DropOn(Listed(red), &Slot(0));
    DropOn(Listed(red), &Slot(4));
    EXPECT_THAT(Mind().Inventory.Thoughts(), ElementsAre(blue, red)) << "a misfit or a locked slot took the thought";

    DropOn(Listed(blue), &Slot(0));
    EXPECT_EQ(Mind().Slots.Slots[0].GetThought(), blue);
    EXPECT_EQ(Slot(0).CachedThought(), blue);
    RunFrames(1);
    DropOn(Slotted(0), nullptr);
    EXPECT_EQ(Mind().Slots.Slots[0].GetThought(), blue) << "dropped over nothing, it left its slot";
    DropOn(Slotted(0), &Slot(1));
    EXPECT_FALSE(Mind().Slots.Slots[0].IsOccupied()) << "a green slot refused it, so it goes back";
    EXPECT_THAT(Mind().Inventory.Thoughts(), ElementsAre(red, blue));

    RunFrames(1);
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
    drag.StartDrag(Listed(second));
    drag.SetPointerOverMindSlot(&Slot(0));
    drag.StopDrag(Listed(second));
    EXPECT_FALSE(Mind().Slots.Slots[0].IsOccupied()) << "the second drag was let go";
    drag.StopDrag(Listed(first));
    EXPECT_EQ(Mind().Slots.Slots[0].GetThought(), first);
    EXPECT_FALSE(drag.IsDragging());
}

TEST_F(MindScreenTest, TheInventoryPagesByColourAndMayShowAPagePastTheEnd) {
    const ThoughtPtr red = Think(Red), green = Think(Green);
    const ThoughtPtr redYellow = Mind().ThoughtGenerator.GenerateNewThought({Red, ThoughtType::Thought}, Mind());
    redYellow->Colors = Red | Yellow;
    Mind().Inventory.AddThought(redYellow);
    std::vector<ThoughtPtr> listed;
    for (const auto& element : Inventory().Elements())
        listed.push_back(element->Thought());
    EXPECT_THAT(listed, ElementsAre(red, redYellow, green));

    const struct {
        int Thoughts, Pages, OnSecondPage;
    } cases[] = {{7, 1, 0}, {8, 2, 0}, {9, 2, 1}};
    for (const auto& [count, pages, onSecond] : cases) {
        Mind().Inventory.Clear();
        for (int idx = 0; idx < count - 1; ++idx)
            Think(Blue);
        Think(Green); // A change that refreshes the listing.
        EXPECT_EQ(Inventory().TotalPages(), pages) << count;
        if (pages < 2) continue;
        At<Button>("Root/Safe/Slots/Inventory/Next").OnClick.Raise();
        EXPECT_EQ(Inventory().Elements().size(), static_cast<std::size_t>(onSecond)) << count;
        At<Button>("Root/Safe/Slots/Inventory/Previous").OnClick.Raise();
    }

    At<Button>("Root/Safe/Slots/Inventory/Next").OnClick.Raise();
    for (int idx = 0; idx < 2; ++idx)
        Mind().Inventory.RemoveThought(Mind().Inventory.Thoughts().back());
    EXPECT_EQ(Inventory().CurrentPage(), 1);
    EXPECT_TRUE(Inventory().Elements().empty());
    EXPECT_FALSE(At<Button>("Root/Safe/Slots/Inventory/Next").Interactable());
    EXPECT_TRUE(At<Button>("Root/Safe/Slots/Inventory/Previous").Interactable());
}

// The effect of an element whose narrative is unread waits a moment on a routine that outlives the element.
TEST_F(MindScreenTest, AnElementRebuiltDuringItsWaitPlaysNoEffect) {
    WriteContent("test/mind/thought", R"(
        like: ui/menu/mind/_thought
        components: [MindInventoryThoughtView: {narrativeWasNotUnlockedParticleSystem: Effect}]
        children: {Effect: {components: [ParticleSystem]}}
    )");
    const auto make = [this] {
        const Ref<MindInventoryThoughtView> view = Instantiator::Instance().Instantiate(
            Ref<MindInventoryThoughtView>(LoadTemplate<MindInventoryThoughtView>("test/mind/thought")),
            &Screen->GetTransform());
        view->Setup(Think(Blue));
        return view;
    };
    const Ref<MindInventoryThoughtView> kept = make(), rebuilt = make();
    const Ref<ParticleSystem> effect = rebuilt->GetObject().Find("Effect")->GetComponent<ParticleSystem>();
    rebuilt->GetObject().Destroy();
    RunSeconds(0.5);
    EXPECT_TRUE(kept->GetObject().Find("Effect")->GetComponent<ParticleSystem>()->IsEmitting());
    EXPECT_FALSE(effect);
    EXPECT_TRUE(TakeErrors().empty());

    kept->Thought()->SetDidUnlockNarrative();
    EXPECT_FALSE(kept->GetObject().Find("Effect")->GetComponent<ParticleSystem>()->IsEmitting());
}

TEST_F(MindScreenTest, UnlockingASlotTakesItsPriceAndOpensItForEveryHero) {
    Wallet().Take(CurrencyEnum::Key, Wallet().Keys().Value());
    Wallet().Add(CurrencyEnum::Key, 9);
    UnlockMindSlotPanel& panel = *Context().UnlockSlotPanel;
    panel.Show(4);
    RunSeconds(0.5);
    Button& unlock = At<Button>("Root/Unlock/Body/Unlock");
    EXPECT_FALSE(unlock.Interactable());
    unlock.OnClick.Raise();
    EXPECT_FALSE(Mind().Slots.Slots[4].IsUnlocked.Value());

    Wallet().Add(CurrencyEnum::Key, 1);
    panel.Show(4);
    unlock.OnClick.Raise();
    EXPECT_EQ(Wallet().Keys().Value(), 0);
    HeroMind& other = Resolve<IMindService>().GetHeroMind(*Content::Load<HeroData>("heroes/vareroz/hero"));
    EXPECT_TRUE(Mind().Slots.Slots[4].IsUnlocked.Value());
    EXPECT_TRUE(other.Slots.Slots[4].IsUnlocked.Value());
    EXPECT_TRUE(Screen->GetObject().Find("Root/Safe/Slots/Mind/Slot4/Unlocked")->ActiveSelf());
}

} // namespace
} // namespace dravelund
