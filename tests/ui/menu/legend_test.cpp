/*
 * Checks the legend screen: its hub and tabs, and the disease pop-ups and widgets that go with
 * them. The text of an artefact's buffs is tested on its own with made-up modifiers, while the
 * Legend fixture launches the game and enters the legend state for each test. Tests write progress
 * straight into the storage, open a tab through the hub's SwitchScreen, let time run so that
 * transitions end, and then read the scene. Progress is written before the tab opens, because
 * opening is when a tab takes it up. The last few tests build small layouts or services of their
 * own.
 */
#include "core/utils/factory.h"
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/combat/diseases/base_disease.h"
#include "gameplay/combat/stats/stat_modifier_data.h"
#include "meta/diseases/decease_service.h"
#include "meta/startup/game_startup_service.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/discovery_providers.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/records/hero_records.h"
#include "support/game_test.h"
#include "ui/menu/diseases/disease_cards.h"
#include "ui/menu/diseases/get_diseases_view.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/legend/artefact_description_panel.h"
#include "ui/menu/legend/artefacts_screen.h"
#include "ui/menu/legend/bestiary_screen.h"
#include "ui/menu/legend/comics_screen.h"
#include "ui/menu/legend/diseases_screen.h"
#include "ui/menu/legend/legend_screen_view.h"
#include "ui/menu/legend/music_screen.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/story/story_progress_popup_view.h"
#include "ui/menu/widgets/diseases_progress_panel.h"

namespace dravelund {
namespace {

using Buffs = std::vector<AssetRef<BaseStatModifierData>>;

// One row of the table below. Name becomes the end of the test's name, so it has to be unique and
// made of letters and digits.
struct BuffsCase {
    const char* Name;
    std::vector<float> Positive, Negative;
    std::string Text;
};

class ArtefactBuffs : public GameTest, public testing::WithParamInterface<BuffsCase> {
protected:
    // Turns each number into a speed modifier loaded from a content file of its own, in the order
    // given. An empty list gives an empty result and writes nothing.
    Buffs Made(const std::vector<float>& values) {
        Buffs buffs;
        for (const float value : values) {
            // The counter runs on between calls, so the gains and the losses of one test never
            // share an address: in the case "Both" one list gets test/buff0 and the other
            // test/buff1, whichever argument is evaluated first.
            const std::string file = "test/buff" + std::to_string(_count++);
            WriteContent(file, "{type: SpeedModifierData, value: " + std::to_string(value) + "}");
            buffs.push_back(Content::Load<BaseStatModifierData>(file));
        }
        return buffs;
    }

private:
    int _count = 0;
};

TEST_P(ArtefactBuffs, GainsThenAGapThenLossesEachOnItsLine) {
    const BuffsCase& c = GetParam();
    // Each modifier reads just "L", so the expected text shows only what ArtefactBuffsText adds:
    // the colour, the plus sign and the line breaks.
    const auto line = [](const AssetRef<BaseStatModifierData>&) { return std::string("L"); };
    EXPECT_EQ(ArtefactBuffsText(Made(c.Positive), Made(c.Negative), line, Color(1, 0, 0, 1), Color(0, 0, 1, 1)),
              c.Text);
}

// The gap is an extra line break after the gains, present whenever there are gains, even with no
// losses below. So "Both" reads as a red line, an empty line and a blue line, "OnlyGains" ends in
// two breaks, and "OnlyLosses" starts without a gap. A value of 0 in the first list is coloured as
// a gain but gets no plus.
INSTANTIATE_TEST_SUITE_P(
    Legend, ArtefactBuffs,
    testing::Values(BuffsCase{"OnlyLosses", {}, {-0.1f}, "<color=#0000FF>L</color>\n"},
                    BuffsCase{"Both", {0.2f}, {-0.1f}, "<color=#FF0000>+L</color>\n\n<color=#0000FF>L</color>\n"},
                    BuffsCase{
                        "OnlyGains", {0.2f, 0.3f}, {}, "<color=#FF0000>+L</color>\n<color=#FF0000>+L</color>\n\n"},
                    BuffsCase{"ZeroHasNoSign", {0}, {}, "<color=#FF0000>L</color>\n\n"}),
    [](const auto& info) { return info.param.Name; });

// Starts each test with the legend's hub on screen. The order in SetUp matters: the state machine
// is resolved from the launched game, and Hub dereferences what it finds, so the view must exist
// before a test calls it.
class Legend : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Resolve<MainMenuStateMachine>().Enter<LegendScreenState>();
        RunFrames();
    }

    static LegendScreenMobileView& Hub() { return *Scenes::FindFirst<LegendScreenMobileView>(); }
    // Works for a tab that has not been opened yet, and tests rely on that to read or prepare a
    // tab before switching to it.
    template <class T>
    static T& Tab() {
        return *Hub().GetObject().GetComponentInChildren<T>();
    }
    static Button& TabButton(std::string_view name) {
        return *Hub().GetObject().Find("Hub/Body/Tabs/" + std::string(name))->GetComponent<Button>();
    }
    // Looks at the child named Hub and not at the view's own object, which also holds the tabs and
    // stays while one of them covers the hub.
    static bool HubOpen() { return Hub().GetObject().Find("Hub")->ActiveSelf(); }
    static IStorageService& Storage() { return Resolve<IStorageService>(); }
};

TEST_F(Legend, OneTabAtATimeWithItsButtonOffAndTheHubBackWhenItCloses) {
    LegendScreenMobileView& hub = Hub();
    hub.SwitchScreen(Tab<MusicScreen>());
    RunSeconds(1);
    EXPECT_EQ(hub.ActiveScreen(), &Tab<MusicScreen>());
    EXPECT_FALSE(TabButton("Music").Interactable());
    EXPECT_FALSE(HubOpen());

    hub.SwitchScreen(Tab<MusicScreen>()); // the open one: nothing changes
    // Follows the repeated request with no frame between them, so that request must not leave the
    // hub busy or this switch would be lost.
    hub.SwitchScreen(Tab<ArtefactsScreen>());
    RunSeconds(1);
    EXPECT_FALSE(Tab<MusicScreen>().IsOpen());
    EXPECT_TRUE(TabButton("Music").Interactable());
    EXPECT_FALSE(TabButton("Artefacts").Interactable());

    // Here the tab asks to close and the hub has to follow: it forgets the active screen, frees
    // the button and shows itself again.
    Tab<ArtefactsScreen>().RequestClose();
    RunSeconds(1);
    EXPECT_EQ(hub.ActiveScreen(), nullptr);
    EXPECT_TRUE(TabButton("Artefacts").Interactable());
    EXPECT_TRUE(HubOpen());
}

TEST_F(Legend, TheArtefactGridHasEachArtefactOnceCommonestFirstAndEqualRaritiesInRegistryOrder) {
    const AssetRef<ArtefactsSo> registry = Content::Load<ArtefactsSo>("artefacts/registry");
    const auto listed = SortedByRarity(OnePerArtefact(registry->GetArtefacts()));
    std::vector<std::string> ids;
    ids.reserve(listed.size());
    for (const auto& artefact : listed)
        ids.push_back(artefact->ArtefactId());
    // A set drops repeats, so the sizes agree only if no id occurs twice.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
    // With greater as the order, the rarity's number may stay or fall along the list but never
    // rise: 3, 3, 1 would pass and 1, 3 would not.
    EXPECT_TRUE(std::ranges::is_sorted(listed, std::ranges::greater{},
                                       [](const auto& artefact) { return static_cast<int>(artefact->ItemRarity()); }));
    // Comparing neighbours is enough: in a sorted list equal rarities stand side by side, so if
    // each pair is in registry order the whole group is.
    for (size_t i = 1; i < listed.size(); ++i) {
        if (listed[i]->ItemRarity() != listed[i - 1]->ItemRarity()) continue;
        // The artefact's first place in the registry, counted from 0.
        const auto at = [&](const AssetRef<ArtefactData>& artefact) {
            return std::ranges::find(registry->GetArtefacts(), artefact) - registry->GetArtefacts().begin();
        };
        EXPECT_LT(at(listed[i - 1]), at(listed[i])) << listed[i]->ArtefactId();
    }
}

TEST_F(Legend, EveryEnemyAndBossHasItsEntryAndEveryDiseaseItsCard) {
    const AssetRef<BestiaryData> bestiary = Content::Load<BestiaryData>("ui/menu/legend/bestiary");
    // Bosses and regulars go into one set, so an enemy repeated within a list or found in both
    // makes the set smaller than the total.
    std::set<const CharacterData*> listed;
    for (const auto* list : {&bestiary->GetBosses(), &bestiary->GetRegulars()})
        for (const auto& character : *list)
            listed.insert(character.Get());
    EXPECT_EQ(static_cast<int>(listed.size()), bestiary->GetTotalCount()) << "an enemy is listed twice";
    // Goes through the content itself, so a newly added enemy fails here until it is listed.
    // Addresses starting with enemies/_ are left out, and the cast passes over assets of other
    // kinds in the folder.
    for (const std::string& address : Content::Addresses())
        if (address.starts_with("enemies/") && !address.starts_with("enemies/_"))
            if (const auto* enemy = dynamic_cast<EnemyData*>(&Content::LoadAny(address)))
                EXPECT_TRUE(listed.contains(enemy)) << address << " is missing from the bestiary";
    // The tab makes a card for each disease, and a disease without a look would have stopped the menu.
    EXPECT_EQ(Tab<DiseasesScreen>().Cards().size(), Resolve<IDeceaseService>().AllDiseases().size());
}

// A figure stands whole on its card: no crown cut by the card's top, no snout over the next card.
TEST_F(Legend, EveryFigureOfTheBestiaryStandsWithinItsCard) {
    Hub().SwitchScreen(Tab<BestiaryScreen>());
    RunSeconds(1);
    // Brings the layout up to date before any bounds are read.
    Canvas::ForceUpdateCanvases();
    int figures = 0;
    for (const Ref<BestiaryElement>& entry :
         Tab<BestiaryScreen>().GetObject().GetComponentsInChildren<BestiaryElement>(true)) {
        const GameObject* stage = entry->GetObject().Find("Unlocked/Stage");
        // Entries without a stage or a picture are passed over here, but the count after the loop
        // must equal the bestiary's total, so a figure that is missing still fails the test.
        if (!stage || !stage->Find("Figure")->GetComponent<Image>()->GetSprite()) continue;
        const Rect card = RectTransform::Of(stage)->WorldBounds();
        const Rect figure = RectTransform::Of(stage->Find("Figure"))->WorldBounds();
        // Allows half a unit on each side for rounding: a card from 0 to 100 accepts a figure from
        // -0.5 to 100.5. As both are upright rectangles, testing two opposite corners covers the
        // whole figure.
        const Rect inside = Rect::Between(card.Min() - Vec2(0.5f), card.Max() + Vec2(0.5f));
        EXPECT_TRUE(inside.Contains(figure.Min()) && inside.Contains(figure.Max()))
            << entry->GetObject().Path() << " with "
            << stage->Find("Figure")->GetComponent<Image>()->GetSprite()->Address();
        ++figures;
    }
    EXPECT_EQ(figures, Content::Load<BestiaryData>("ui/menu/legend/bestiary")->GetTotalCount());
}

TEST_F(Legend, ADiseaseCaughtMeanwhileIsFoundTheNextTimeTheTabOpens) {
    DiseasesScreen& tab = Tab<DiseasesScreen>();
    // The result is dereferenced at once, so the tab must have a card for the disease "stroke".
    const GetDiseaseView& stroke = **std::ranges::find_if(
        tab.Cards(), [](const Ref<GetDiseaseView>& card) { return card->Disease()->DiseaseId() == "stroke"; });
    EXPECT_FALSE(stroke.IsUnlocked());

    // The card was made before this write and the tab is still closed. Opening it has to read the
    // storage again, for the card as well as for the counter.
    Storage().FoundDiseases().OnDiseaseFound(stroke.Disease()->DiseaseId());
    Hub().SwitchScreen(tab);
    RunSeconds(1);
    EXPECT_TRUE(stroke.IsUnlocked());
    EXPECT_EQ(tab.GetObject().Find("Popup/Body/Counter")->GetComponent<Label>()->PlainText(), "Caught 1 of 10");
}

TEST_F(Legend, OneKnownCardAtATimeFliesToTheInfoAndOnlyItsCancelSendsItBack) {
    DiseasesScreen& tab = Tab<DiseasesScreen>();
    // All the diseases are made known first, so the second card below is refused because another
    // is selected and not because it is locked.
    for (const Ref<GetDiseaseView>& card : tab.Cards())
        Storage().FoundDiseases().OnDiseaseFound(card->Disease()->DiseaseId());
    Hub().SwitchScreen(tab);
    RunSeconds(1);
    GetDiseaseView& first = *tab.Cards().at(0);
    GetDiseaseView& second = *tab.Cards().at(1);
    // The chosen card leaves its row, so its parent and its place there are noted now, to check
    // that it returns to the same spot.
    const GameObject* row = first.GetObject().Parent();
    const int place = first.GetObject().SiblingIndex();
    // Both requests come with no frame between them, so the second arrives while the first card is
    // only starting to move.
    first.OnRequestSelectEvent.Raise(first);
    second.OnRequestSelectEvent.Raise(second);
    RunSeconds(1.5);
    EXPECT_EQ(tab.Selected(), &first);
    EXPECT_TRUE(first.IsSelected());
    EXPECT_FALSE(second.IsSelected());
    EXPECT_TRUE(tab.GetObject().Find("Info")->ActiveSelf());

    tab.GetObject().Find("Info")->GetComponent<DiseaseInfoView>()->RequestClose();
    RunSeconds(1.5);
    EXPECT_EQ(tab.Selected(), nullptr);
    EXPECT_FALSE(first.IsSelected());
    EXPECT_EQ(first.GetObject().Parent(), row);
    EXPECT_EQ(first.GetObject().SiblingIndex(), place);
    EXPECT_FALSE(tab.GetObject().Find("Info")->ActiveSelf());
}

TEST_F(Legend, APressWhileATrackStillLoadsIsRefusedAndLeavesNoRowMarked) {
    MusicScreen& tab = Tab<MusicScreen>();
    ASSERT_GE(tab.Rows().size(), 3u);
    // The first row is the menu's own track, loaded already: the next two still have to load.
    tab.Rows()[1]->RequestPlay();
    // The mark appears with the press, before the track has loaded.
    EXPECT_TRUE(tab.Rows()[1]->IsMarked());
    // The refused press also takes the mark off the row that was waiting, so neither is marked.
    tab.Rows()[2]->RequestPlay();
    EXPECT_FALSE(tab.Rows()[1]->IsMarked());
    EXPECT_FALSE(tab.Rows()[2]->IsMarked());
    // Once the load has had time to finish, the same press on the same row is accepted, which
    // shows that the refusal was only for the time of loading.
    RunSeconds(2);
    tab.Rows()[2]->RequestPlay();
    EXPECT_TRUE(tab.Rows()[2]->IsMarked());
}

TEST_F(Legend, AComicIsCoveredAndSaysWhyUntilItsStoryIsToldAndTheCounterCountsUnlockedHeroes) {
    // All five heroes are set explicitly, so the "2 of 5" below does not depend on who is unlocked
    // in a new save.
    HeroesProvider& heroes = Storage().HeroesProvider();
    heroes.GetHeroData("orphan")->IsUnlocked = true;
    heroes.GetHeroData("vareroz")->IsUnlocked = true;
    for (const char* locked : {"slaughterer", "blot", "hubris"})
        heroes.GetHeroData(locked)->IsUnlocked = false;
    ComicsScreen& tab = Tab<ComicsScreen>();
    Hub().SwitchScreen(tab);
    RunSeconds(1);
    // Rows are found by name: each object in the list is named after its hero's id.
    const auto row = [&](std::string_view id) {
        return tab.GetObject()
            .Find("Popup/Body/List/Content/" + std::string(id))
            ->GetComponent<ComicScreenListElement>();
    };
    // Its button takes presses but says it can't be used, and the cover says why; a locked hero's says nothing.
    const auto untold = [&](std::string_view id) {
        const GameObject& element = row(id)->GetObject();
        return std::pair(element.Find("Read")->GetComponent<Button>()->GreyedOut(),
                         element.Find("Preview/Window/Untold")->ActiveSelf());
    };
    // UnlockProgress measures what is still covered: 1 while the story is untold, 0 once its
    // reward has been received.
    EXPECT_FLOAT_EQ(row("vareroz")->UnlockProgress(), 1);
    EXPECT_EQ(untold("vareroz"), std::pair(true, true));
    EXPECT_FALSE(untold("blot").second);
    EXPECT_EQ(tab.GetObject().Find("Popup/Body/Counter")->GetComponent<Label>()->PlainText(), "Unlocked 2 of 5");

    heroes.GetHeroData("vareroz")->StoryModeData.IsRewardReceived = true;
    // The tab is closed and opened again because the row takes up the changed record on opening.
    tab.RequestClose();
    RunSeconds(1);
    Hub().SwitchScreen(tab);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(row("vareroz")->UnlockProgress(), 0);
    EXPECT_EQ(untold("vareroz"), std::pair(false, false));
}

TEST_F(Legend, ASlotRowFillsWhatItCanAndHidesWithNoDisease) {
    // The smallest layout the row needs: two copies of one slot under a root. The dot makes the
    // slot's own object its button.
    WriteContent("test/slot", R"(
components: [HeroDeceaseView: {maskCanvasGroup: Mask, button: .}, Button, Image]
children: {Mask: {components: [CanvasGroup, Image]}})");
    WriteContent("test/row", R"(
components: [HeroDeceasesView: {root: Root, diseaseViews: [Root/A, Root/B]}]
children: {Root: {children: {A: {like: test/slot}, B: {like: test/slot}}}})");
    const Ref<HeroDeceasesView> row = Instantiate(LoadTemplate<HeroDeceasesView>("test/row"),
                                                  {.Parent = &Resolve<MainMenuContext>().RootCanvas().GetObject()});
    const auto& all = Resolve<IDeceaseService>().AllDiseases();
    // Starts at -1, so that a press that never arrives differs from one on slot 0.
    int pressed = -1;
    row->ShowDiseasesInfoEvent.Subscribe(&*row, [&](int index) { pressed = index; });

    // Three diseases for two slots: the first two fill them, and the third is left out without an
    // error.
    row->Setup({all.at(0), all.at(1), all.at(2)});
    // A filled slot has its mask off and its button usable.
    for (const char* slot : {"Root/A", "Root/B"}) {
        EXPECT_FALSE(row->GetObject().Find(std::string(slot) + "/Mask")->ActiveSelf()) << slot;
        EXPECT_TRUE(row->GetObject().Find(slot)->GetComponent<Button>()->Interactable()) << slot;
    }
    row->GetObject().Find("Root/B")->GetComponent<Button>()->OnClick.Raise();
    // The event carries the slot's index from 0, so Root/B gives 1.
    EXPECT_EQ(pressed, 1);

    row->Setup({});
    EXPECT_FALSE(row->GetObject().Find("Root")->ActiveSelf());
    // ActiveSelf is the mask's own flag, so it does not follow from the hidden root: the slot
    // itself has to switch its mask off.
    EXPECT_FALSE(row->GetObject().Find("Root/A/Mask")->ActiveSelf());
}

TEST_F(Legend, ClosingAnInfoPopUpThatIsOffClearsItAtOnce) {
    DiseaseInfoView& info = *Tab<DiseasesScreen>().GetObject().Find("Info")->GetComponent<DiseaseInfoView>();
    CanvasGroup& group = *info.GetComponent<CanvasGroup>();
    // A value between shown and hidden, so the 0 below can only come from Close. No frame runs
    // before the checks, so a fade that needs time would fail them.
    group.SetAlpha(0.7f);
    info.Close();
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(info.GetObject().ActiveSelf());
}

TEST_F(Legend, OnlyTheFirstCardTurnedCountsAndItIsRecordedBeforeAnyConfirmation) {
    Resolve<IGetDiseaseService>().TryGet();
    const Ref<GetDiseasesView> screen = Scenes::FindFirst<GetDiseasesView>();
    ASSERT_TRUE(screen);
    RunSeconds(2);
    const auto& cards = screen->ActiveDiseases();
    ASSERT_GE(cards.size(), 2u);
    // Both cards are turned in the same frame, so the choice has to be settled by the first
    // request itself and not by the end of its animation.
    cards[0]->OnRequestUnlockEvent.Raise(*cards[0]);
    cards[1]->OnRequestUnlockEvent.Raise(*cards[1]);
    RunSeconds(2);
    EXPECT_TRUE(cards[0]->IsUnlocked());
    EXPECT_TRUE(cards[0]->IsSelected());
    EXPECT_FALSE(cards[1]->IsUnlocked());
    // Read before Continue is pressed: turning the card is what records the disease, so leaving
    // the screen early cannot undo it.
    EXPECT_TRUE(Storage().FoundDiseases().DidFindDisease(cards[0]->Disease()->DiseaseId()));

    // Cancel changes nothing: the screen stays, and so does the disease.
    screen->GetObject().Find("Screen/Select/Panel/Cancel")->GetComponent<Button>()->OnClick.Raise();
    RunSeconds(1);
    EXPECT_TRUE(screen->GetObject().Find("Screen")->ActiveSelf());
    EXPECT_TRUE(Storage().FoundDiseases().DidFindDisease(cards[0]->Disease()->DiseaseId()));

    screen->GetObject().Find("Screen/Select/Panel/Continue")->GetComponent<Button>()->OnClick.Raise();
    RunSeconds(1);
    EXPECT_FALSE(screen->GetObject().Find("Screen")->ActiveSelf());
    // The lock on overlay notifications has to be released with the screen.
    EXPECT_FALSE(Resolve<MainMenuContext>().OverlayNotificationLock().Value());
}

TEST_F(Legend, AHeroWithNoFreeSlotIsDealtNothing) {
    // The usual registry with only the limit changed: at 0 no hero can have a free slot, whatever
    // the save holds.
    WriteContent("test/full", "{like: diseases/registry, maxHeroDeceases: 0}");
    // Built by hand because the changed configuration is passed to the constructor. The opener
    // takes this service, so it is declared after it and destroyed first.
    DeceaseService diseases(*Content::Load<DeceaseConfiguration>("test/full"), Storage(),
                            Resolve<IGameStartupService>());
    GetDiseasesService opener(diseases, Resolve<IGameStartupService>(), Resolve<IFactory<GetDiseasesViewModel>>(),
                              Resolve<IViewFactory<GetDiseasesViewModel>>());
    // Both ways of asking for a disease are tried, and frames are run so that a screen opened with
    // a delay would be found too.
    opener.TryGet();
    opener.DiseaseCheck();
    RunFrames();
    EXPECT_FALSE(Scenes::FindFirst<GetDiseasesView>());
}

TEST_F(Legend, AnInactiveCloseButtonIgnoresPressesUntilItIsMadeActive) {
    WriteContent("test/close",
                 "{components: [Image, Button, ClosePopupButton: {button: ., image: ., isActive: false}]}");
    const Ref<ClosePopupButton> close = Instantiate(LoadTemplate<ClosePopupButton>("test/close"),
                                                    {.Parent = &Resolve<MainMenuContext>().RootCanvas().GetObject()});
    int presses = 0;
    close->OnButtonClickEvent.Subscribe(&*close, [&] { ++presses; });
    Button& button = *close->GetComponent<Button>();
    // OnClick is raised directly, so it is ClosePopupButton that has to hold the press back and
    // not pass it on as OnButtonClickEvent.
    button.OnClick.Raise();
    EXPECT_EQ(presses, 0);
    close->ForceSetActive();
    button.OnClick.Raise();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(close->GetComponent<Image>()->GetColor(), Color(1, 1, 1, 1));
    // Turning it off again must stop presses as well, so the count stays at 1. The picture shows
    // the state: white when active, half grey when not.
    close->ForceSetInactive();
    button.OnClick.Raise();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(close->GetComponent<Image>()->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
}

} // namespace
} // namespace dravelund
