/*
 * Drives the menu's book, chronology, hero and result-bar widgets as a player would, and checks
 * what their labels, images and objects then show. The book-list tests need only a small scene
 * written in the test, while the MindPages tests launch the whole game and reach screens through
 * the menu's state machine. Those tests share one hero, the orphan: they add experience to its
 * ambitions or books to its shelf, open a screen, and compare the page with the hero's data.
 * Screens animate, so time has to be run between an action and the check of its outcome.
 */
#include "backends/store.h"
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/book_data.h"
#include "meta/hero/books_service.h"
#include "meta/hero/mind_service.h"
#include "meta/hero/thought_icon_provider.h"
#include "meta/startup/game_startup_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/records/hero_records.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "support/test_languages.h"
#include "support/ui_test.h"
#include "ui/menu/books/book_rewards.h"
#include "ui/menu/books/book_usage_panel.h"
#include "ui/menu/books/owned_books_screen.h"
#include "ui/menu/chronology/chronology_screen.h"
#include "ui/menu/heroes/heroes_screen.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/mind/mind_screen.h"
#include "ui/menu/shop/product_details_panel.h"
#include "ui/menu/shop/products.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"
#include "ui/menu/widgets/menu_widgets.h"
#include "ui/run/results/mind_game_result_screen.h"

namespace dravelund {
namespace {

// The path is relative to the parent's own object and must lead to an object that has a Label.
std::string TextOf(const Component& parent, std::string_view path) {
    return parent.GetObject().Find(path)->GetComponent<Label>()->PlainText();
}

struct ChanceCase {
    float Weight, Total;
    int Percent;
};

class BookChance : public testing::TestWithParam<ChanceCase> {};

// The weight is one entry's mass and the total is the sum over its list. 0.666 / 2.798 is 0.238,
// so the result is 23 where rounding would give 24. A total of zero gives 0, whether the weight is
// 0 or 1, so an empty list never divides by zero.
TEST_P(BookChance, IsAWholePercentTruncated) {
    EXPECT_EQ(BookRewardChance(GetParam().Weight, GetParam().Total), GetParam().Percent);
}

INSTANTIATE_TEST_SUITE_P(Books, BookChance,
                         testing::Values(ChanceCase{0.2f, 1.05f, 19}, ChanceCase{0.666f, 2.798f, 23},
                                         ChanceCase{1, 1, 100}, ChanceCase{0, 0, 0}, ChanceCase{1, 0, 0}));

class BookLists : public UiTest {
protected:
    // The books are written as content before any test loads them. The masses in "wide" add up to
    // 4, which makes a mass of 1 worth 25% and a mass of 0.5 worth 12.5%. It has five entries, one
    // more than the text list shows, and its second entry has a random colour in place of a fixed
    // one.
    BookLists() {
        WriteContent("test/books", R"(
wide:
  type: BookSo
  id: wide
  randomThoughts:
    - {mass: 1, item: {color: Red, type: Thought, rarity: Common}}
    - {mass: 1, item: {randomColor: true, type: Idea, rarity: Rare}}
    - {mass: 1, item: {color: Blue, type: Thought, rarity: Uncommon}}
    - {mass: 0.5, item: {color: Green, type: Idea, rarity: Common}}
    - {mass: 0.5, item: {color: Yellow, type: Thought, rarity: Common}}
  thoughtsCount: [{item: 3, mass: 5}, {item: 1, mass: 0.1}]
even: {type: BookSo, id: even, randomThoughts: [{item: {color: Red}}], thoughtsCount: [{item: 2}, {item: 2}]}
)");
        Show(R"(
        Text:
          components: [CanvasGroup, BookTextRewardsGroup: {template: Row, root: ., canvasGroup: .}]
          children:
            # Without a pattern from the texts, the line keeps the count, colour and grade in that order.
            Row: {like: ui/menu/books/_reward_label, components: [BookRewardLabel: {countKey: ~, countRangeKey: ~}]}
        Pictures:
          components: [BookImageRewardsGroup: {template: Picture, root: ., thoughtIconProvider: mind/thoughts/icons}]
          children:
            Picture: {components: [Image]})");
    }
    // The name is the key of the book inside the content written above, so only "wide" and "even"
    // can be loaded.
    static const BookSo& Book(const std::string& name) { return *Content::Load<BookSo>("test/books/" + name); }
};

// The two groups treat the same book differently: the text stops after four entries, while the
// pictures cover all five and spread the random colour out into one picture for each colour.
TEST_F(BookLists, TheTextShowsFourEntriesWithTheCountRangeAndThePicturesEveryColourOfEach) {
    BookTextRewardsGroup& text = At<BookTextRewardsGroup>("Text");
    text.Setup(Book("wide"));
    ASSERT_EQ(text.Elements().size(), 4u);
    EXPECT_EQ(TextOf(*text.Elements()[0], "Chance"), "25%");
    // The words are the keys here, which have no table.
    EXPECT_EQ(TextOf(*text.Elements()[0], "Count"), "1-3 books.word.red books.word.thought");
    // The range comes from the smallest and largest count listed, whatever their order or mass: 3
    // is listed first, and 1 has a mass of only 0.1, yet the line reads 1-3.
    EXPECT_EQ(TextOf(*text.Elements()[1], "Count"), "1-3 books.word.random books.word.idea") << "a random colour";
    // 0.5 / 4 is 12.5%, truncated to 12. The fifth entry has no line of its own but still counts
    // in the total; without it this would be 0.5 / 3.5, or 14%.
    EXPECT_EQ(TextOf(*text.Elements()[3], "Chance"), "12%");

    // Setting the same group up again replaces its lines. Both counts of "even" are 2, so the
    // smallest equals the largest and the line shows a single number rather than 2-2.
    text.Setup(Book("even"));
    ASSERT_EQ(text.Elements().size(), 1u) << "the earlier lines are gone";
    EXPECT_EQ(TextOf(*text.Elements()[0], "Count"), "2 books.word.red books.word.thought");
    EXPECT_EQ(TextOf(*text.Elements()[0], "Chance"), "100%");

    BookImageRewardsGroup& pictures = At<BookImageRewardsGroup>("Pictures");
    pictures.Setup(Book("wide"));
    // Red, blue, green and yellow entries give one picture each and the random one gives four, so
    // 4 + 4 = 8.
    ASSERT_EQ(pictures.Elements().size(), 8u) << "four entries of one colour, and one of any";
    const auto& icons = *Content::Load<ThoughtIconProvider>("mind/thoughts/icons");
    const ThoughtGenerationConfig idea(ThoughtType::Idea, ThoughtRarity::Rare);
    // Pictures keep the order of the entries: index 0 is the red entry, 1 to 4 are the random
    // entry's colours from blue to yellow, and the last three are the remaining entries. The icon
    // depends on the entry's type and rarity as well as on the colour.
    EXPECT_EQ(pictures.Elements()[1]->GetSprite(), icons.GetIconForThought(idea, ThoughtColor::Blue));
    EXPECT_EQ(pictures.Elements()[4]->GetSprite(), icons.GetIconForThought(idea, ThoughtColor::Yellow));
}

// A language whose pattern puts the colour after the grade.
class BookRewardWords : public UiTest {
protected:
    // Both languages offer the same keys and differ only in their patterns. In the single form {1}
    // is the colour and {2} the type; in the range form the two ends take {0} and {1}, which moves
    // the colour to {2} and the type to {3}.
    BookRewardWords() {
        WriteContent("text/en/sample",
                     R"({w.count: '{0} {1} {2}', w.range: '{0}-{1} {2} {3}', w.red: red, w.idea: idea})");
        WriteContent("text/es/sample",
                     R"({w.count: '{0} × {2} {1}', w.range: '{0}-{1} × {3} {2}', w.red: rojo, w.idea: idea})");
        Show(R"(
        Row:
          like: ui/menu/books/_reward_label
          components: [BookRewardLabel: {countKey: w.count, countRangeKey: w.range, redKey: w.red, ideaKey: w.idea}])");
        Await(_languages.Initialize());
    }

    // Sets the row up afresh on each call, so the text is always built with the language chosen at
    // that moment. Equal min and max select the single pattern, different ones the range pattern.
    std::string CountOf(int min, int max) {
        At<BookRewardLabel>("Row").Setup(ThoughtRarity::Common, 50, ThoughtColor::Red, ThoughtType::Idea, min, max);
        return TextOf(At<BookRewardLabel>("Row"), "Count");
    }
    void Choose(const char* language) { _languages.Choose(language); }

private:
    TestLanguages _languages;
};

TEST_F(BookRewardWords, TheCountFollowsTheWordOrderOfTheLanguage) {
    EXPECT_EQ(CountOf(2, 2), "2 red idea");
    EXPECT_EQ(CountOf(1, 3), "1-3 red idea");
    Choose("es");
    EXPECT_EQ(CountOf(2, 2), "2 × idea rojo");
    EXPECT_EQ(CountOf(1, 3), "1-3 × idea rojo");
}

class MindPages : public GameTest {
protected:
    void SetUp() override { Launch(); }

    // Resolved anew at each call instead of being kept, so the mind always belongs to the game
    // that is running now.
    static HeroMind& Orphan() {
        return Resolve<IMindService>().GetHeroMind(*Content::Load<HeroData>("heroes/orphan/hero"));
    }
    // Returns the first one found and does not check that there is no second. A missing screen
    // throws with its type name, which ends the test with a readable reason instead of a null
    // dereference.
    template <class T>
    static T& Only() {
        const Ref<T> found = Scenes::FindFirst<T>();
        if (!found) throw Error("No {0} in the menu", typeid(T).name());
        return *found;
    }
    // Takes the menu to the upgrade state, opens the orphan's chronology through the view model,
    // then gives the screen half a second before looking it up. It can be called again after the
    // screen was closed.
    ChronologyScreen& OpenChronology() {
        Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
        Resolve<UpgradeScreenViewModel>().OpenChronologyScreen(*Content::Load<HeroData>("heroes/orphan/hero"));
        RunSeconds(0.5);
        return Only<ChronologyScreen>();
    }
    // Both numbers count from zero, and at() throws when either is out of range. The reference is
    // good only until the listing is rebuilt, which happens when experience is added while the
    // screen is open.
    static ChronologyAmbitionStagePanel& Stage(ChronologyScreen& screen, int ambition, int stage) {
        const auto stages =
            screen.Elements().at(ambition)->GetObject().GetComponentsInChildren<ChronologyAmbitionStagePanel>(true);
        return *stages.at(stage);
    }
};

TEST_F(MindPages, AReachedCurrentStageIsClaimedOnceAndPaysButALaterStageAtExactlyItsShareStaysHidden) {
    HeroMind& mind = Orphan();
    // The first stage asks 30 and the second 60: 90 is exactly the second's whole share.
    mind.Ambitions.AddExperience(90);
    ChronologyScreen& screen = OpenChronology();
    ChronologyAmbitionStagePanel& first = Stage(screen, 0, 0);
    ChronologyAmbitionStagePanel& second = Stage(screen, 0, 1);
    EXPECT_TRUE(first.IsClaimable());
    EXPECT_FALSE(second.IsClaimable()) << "not the current stage";
    EXPECT_EQ(TextOf(second, "Details/Label"), "...");
    EXPECT_TRUE(second.GetObject().Find("Socket/Art")->GetComponent<Image>()->Enabled() == false);

    // The gold is read before the claim because the check is on the 200 the stage pays, not on the
    // balance the hero happens to start with.
    const int gold = Resolve<IStorageService>().Wallet().Gold().Value();
    first.UnlockClickedEvent.Raise(first);
    RunSeconds(1.5);
    EXPECT_EQ(Resolve<IStorageService>().Wallet().Gold().Value(), gold + 200);
    // 90 - 30 leaves exactly 60 of the 60 asked, and that is enough: reaching the requirement
    // counts, with no need to exceed it.
    EXPECT_TRUE(second.IsClaimable()) << "the next stage is current, and its experience is there";
    EXPECT_EQ(TextOf(second, "Details/Label"), "Embers");
    // The second stage is claimable now, so a handler that claimed whichever stage is current,
    // without looking at the one it was given, would move the index on to 2 here.
    first.UnlockClickedEvent.Raise(first);
    RunFrames();
    EXPECT_EQ(mind.Ambitions.CurrentAmbition().CurrentStageIdx, 1) << "a claimed stage claims nothing more";
}

// The experience runs on past the first ambition, but its stages are still unclaimed, so the
// second stays locked. 400 is beyond the 340 where its first stage ends: that stage's title is
// revealed, while the ambition's own title still ends in question marks.
TEST_F(MindPages, ALockedAmbitionWhoseStageIsPassedShowsItsTitleButNoClaim) {
    HeroMind& mind = Orphan();
    mind.Ambitions.AddExperience(400); // The second ambition's first stage runs from 190 to 340.
    ChronologyScreen& screen = OpenChronology();
    ChronologyAmbitionStagePanel& locked = Stage(screen, 1, 0);
    EXPECT_FALSE(locked.IsClaimable());
    RunSeconds(1.5);
    EXPECT_NE(TextOf(locked, "Details/Label"), "...");
    EXPECT_TRUE(TextOf(*screen.Elements().at(1), "Title").ends_with("???"));
}

TEST_F(MindPages, EachStagesBarShowsItsUnclampedShareThroughItsOwnMaterialAndTheBridgesAreWhole) {
    Orphan().Ambitions.AddExperience(45); // 1.5 of the first stage's 30, and 15 of the second's 60.
    ChronologyScreen& screen = OpenChronology();
    // Reads the share from the image's own material. If the bars shared one material, the last
    // value written would show on both, and the two different shares below could not hold
    // together.
    const auto fill = [](const Component& panel, std::string_view path) {
        return panel.GetObject().Find(path)->GetComponent<Image>()->OwnMaterial().GetFloat("_Fill");
    };
    // 45 / 30 = 1.5 is passed on as it is, beyond 1. The second bar counts only what is left after
    // the first stage: (45 - 30) / 60 = 0.25.
    EXPECT_FLOAT_EQ(fill(Stage(screen, 0, 0), "Bar/Fill"), 1.5f);
    EXPECT_FLOAT_EQ(fill(Stage(screen, 0, 1), "Bar/Fill"), 0.25f);
    EXPECT_FLOAT_EQ(fill(*screen.Elements().at(0), "Stages/FirstBridge/Lit"), 1);
}

TEST_F(MindPages, ExperienceBoughtOrGainedRebuildsTheWholeListing) {
    ChronologyScreen& screen = OpenChronology();
    // A Ref turns false once its object is destroyed, so it can tell a rebuilt listing from one
    // whose panels were merely updated. The stage has to be looked up again afterwards.
    const Ref<ChronologyAmbitionPanel> before = screen.Elements().front();
    Orphan().Ambitions.AddExperience(40);
    RunFrames(2);
    EXPECT_FALSE(before) << "the old panels are gone";
    EXPECT_TRUE(Stage(screen, 0, 0).IsClaimable());
}

TEST_F(MindPages, TheHeroesScreenShowsTheNextRunsHerosPowerWhileAnUnlockedHeroIsInTheMiddle) {
    // Both locks are set before the screen is entered, so the result does not depend on which
    // heroes a new game starts with.
    Resolve<IStorageService>().HeroesProvider().GetHeroData("orphan")->IsUnlocked = true;
    Resolve<IStorageService>().HeroesProvider().GetHeroData("blot")->IsUnlocked = false;
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    RunSeconds(1);
    GameObject& screen = Only<HeroesScreen>().GetObject();
    GameObject& power = *screen.Find("Safe/HeroMode/Power");
    EXPECT_TRUE(power.ActiveSelf());
    EXPECT_EQ(TextOf(Only<HeroesScreen>(), "Safe/HeroMode/Power/Value"), std::to_string(Orphan().CalculateHeroPower()));

    const auto& heroes = Content::Load<CharactersPool>("heroes/registry/pool")->Characters();
    const auto blot = std::ranges::find_if(heroes, [](const auto& hero) { return hero->CharacterId() == "blot"; });
    // The carousel selects by position, and the position is the hero's index in the characters
    // pool.
    screen.GetComponentInChildren<ScrollSnap>()->SelectElement(int(blot - heroes.begin()));
    RunSeconds(1);
    EXPECT_FALSE(power.ActiveSelf()) << "a locked hero has no power to show";

    // The levels and the gold prepare the purchase of the second hero. The carousel then moves
    // away and back, so that hero is selected again with both already in place.
    for (int i = 0; i < 60; ++i)
        Resolve<IStorageService>().StatUpgradeLevels().IncreaseUpgradeNumByCharacter("orphan");
    Resolve<IStorageService>().Wallet().Add(CurrencyEnum::Gold, 100000);
    screen.GetComponentInChildren<ScrollSnap>()->SelectElement(0);
    RunSeconds(1);
    screen.GetComponentInChildren<ScrollSnap>()->SelectElement(int(blot - heroes.begin()));
    RunSeconds(2.5);
    screen.Find("Safe/HeroMode/Unlock/Buy")->GetComponent<Button>()->OnClick.Raise();
    RunSeconds(0.5);
    ASSERT_TRUE(Resolve<IStorageService>().HeroesProvider().IsUnlocked("blot"));
    EXPECT_FALSE(power.ActiveSelf()) << "a hero just bought shows its power once the carousel moves";
}

TEST_F(MindPages, AProductBoughtInTheDetailsPanelOfTheExperienceOfferClosesTheOffer) {
    WriteContent("test/chronology", R"(
like: ui/menu/chronology/chronology
children:
  Offer:
    components: [ChronologyExperienceOfferPanel: {productDetailsPanel: Details}]
    children:
      Details: {like: ui/menu/shop/details})");
    // This is a separate copy of the screen made from the test's template, in which the offer is
    // bound to a details panel. It is set active by hand because it is not opened through the
    // menu.
    const Ref<ChronologyScreen> screen = Instantiate(LoadTemplate<ChronologyScreen>("test/chronology"),
                                                     {.Parent = &Resolve<MainMenuContext>().RootCanvas().GetObject()});
    screen->GetObject().SetActive(true);
    RunFrames();
    GameObject& offer = *screen->GetObject().Find("Offer");
    offer.GetComponent<ChronologyExperienceOfferPanel>()->Open();
    RunSeconds(0.5);
    ASSERT_TRUE(offer.ActiveSelf());
    // The success event is raised directly, so the test covers only how the offer answers it; no
    // purchase is made.
    offer.Find("Details")->GetComponent<ProductDetailsPanel>()->PurchaseSucceededEvent.Raise(
        *Content::Load<ProductData>("shop/products/scroll_1"));
    RunSeconds(0.5);
    EXPECT_FALSE(offer.ActiveSelf());
}

TEST_F(MindPages, TheReachedCardLeadsToTheChronologyOfTheNextRunsHero) {
    HeroMind& mind = Orphan();
    // 35 passes the 30 of the first stage, which sets the last reached stage that the card needs
    // for its setup.
    mind.Ambitions.AddExperience(35);
    ASSERT_NE(mind.Ambitions.LastReachedAmbitionStage, nullptr);
    const Ref<AmbitionReachedPanelView> card =
        Instantiate(LoadTemplate<AmbitionReachedPanelView>("ui/menu/ambition_reached"),
                    {.Parent = &Resolve<MainMenuContext>().OverlayCanvas().GetObject()});
    card->Setup(*mind.Ambitions.LastReachedAmbitionStage);
    RunSeconds(1);
    EXPECT_EQ(TextOf(*card, "Panel/Stage"), "Kindling");
    card->GetObject().Find("Panel/Claim")->GetComponent<Button>()->OnClick.Raise();
    RunSeconds(0.5);
    EXPECT_NE(dynamic_cast<UpgradeState*>(Resolve<MainMenuStateMachine>().ActiveState()), nullptr);
    EXPECT_TRUE(Only<ChronologyScreen>().IsOpen());
    EXPECT_FALSE(card->GetObject().ActiveSelf());
    EXPECT_TRUE(mind.Ambitions.DidAcknowledgeLastReachedAmbition) << "opening the chronology acknowledges it";
}

TEST_F(MindPages, TheChronologyDotShowsOnTheHeroesScreenUntilTheAmbitionsAreFirstOpened) {
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    RunSeconds(1);
    HeroesScreen& heroes = Only<HeroesScreen>();
    GameObject& dot = *heroes.GetObject().Find("Safe/HeroMode/Ambition/New");
    EXPECT_TRUE(dot.ActiveSelf());
    // The dot is checked with no frame run after the closing, so it must already be gone by then.
    // Opening the page is what sets the flag; nothing is claimed here.
    OpenChronology().CloseInstantly();
    EXPECT_FALSE(dot.ActiveSelf());
    EXPECT_TRUE(Resolve<IStorageService>().User().Data().TutorialProgressionData.DidOpenAmbitions);
    heroes.Show();
    RunSeconds(1);
    EXPECT_FALSE(dot.ActiveSelf());
    Relaunch();
    // Opening the ambitions changes the flag in memory only. Relaunching before a save loads the
    // data without it, so the flag reads false again.
    EXPECT_FALSE(Resolve<IStorageService>().User().Data().TutorialProgressionData.DidOpenAmbitions)
        << "the next save writes it";
}

// The paintings button asks for the paintings first; only then does the guide hear that its highlight was used.
TEST_F(MindPages, ThePaintingsAreAskedForBeforeTheirHighlightCountsAsUsed) {
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    RunSeconds(1);
    HeroesScreen& heroes = Only<HeroesScreen>();
    MaskedAreaView& mask = *Resolve<MainMenuMasksContext>().UpgradeMenuButtonMask;
    mask.Show();
    // Both handlers append to one list, so the check covers the order of the two events as well as
    // the fact that each came exactly once from a single click.
    std::vector<std::string> heard;
    Owner listening;
    heroes.PaintingsButtonClickedEvent.Subscribe(&listening, [&heard] { heard.emplace_back("paintings"); });
    mask.ActionTriggered.Subscribe(&listening, [&heard] { heard.emplace_back("highlight"); });
    heroes.GetObject().Find("Safe/Bottom/Paintings")->GetComponent<Button>()->OnClick.Raise();
    EXPECT_THAT(heard, testing::ElementsAre("paintings", "highlight"));
}

TEST_F(MindPages, TheDiaryIsOfferedBesideTheScrollsUntilItsPurchaseTakesAwayEveryClaim) {
    Orphan().Ambitions.AddExperience(40);
    ChronologyScreen& screen = OpenChronology();
    GameObject& root = screen.GetObject();
    ASSERT_TRUE(Stage(screen, 0, 0).IsClaimable());
    ASSERT_TRUE(root.Find("Safe/Bottom/Diary")->ActiveSelf());
    root.Find("Safe/Bottom/Experience")->GetComponent<Button>()->OnClick.Raise();
    RunSeconds(1);
    GameObject& offer = *root.Find("Offer");
    ASSERT_TRUE(offer.Find("Body/Diary")->ActiveInHierarchy());
    EXPECT_EQ(offer.Find("Body/Diary/Buy/Label")->GetComponent<Label>()->PlainText(), "7.99 USD");

    offer.Find("Body/Diary/Buy")->GetComponent<Button>()->OnClick.Raise();
    // The purchase panel appears some time after the click, so the test waits for it rather than
    // for a fixed time.
    RunUntil([] { return bool(Scenes::FindFirst<TestPurchasePanel>()); });
    Scenes::FindFirst<TestPurchasePanel>()->GetObject().Find("Popup/Body/Buy")->GetComponent<Button>()->OnClick.Raise();
    RunSeconds(1);
    EXPECT_FALSE(offer.ActiveSelf());
    EXPECT_FALSE(root.Find("Safe/Bottom/Diary")->ActiveSelf());
    // The first stage had a claim before the purchase, so its absence is a real change; the loop
    // then makes sure that no other stage of any ambition kept one.
    for (const Ref<ChronologyAmbitionPanel>& panel : screen.Elements())
        for (const auto& stage : panel->GetObject().GetComponentsInChildren<ChronologyAmbitionStagePanel>(true))
            EXPECT_FALSE(stage->GetObject().Find("Claim")->ActiveSelf());

    screen.CloseInstantly();
    OpenChronology();
    // ActiveSelf is needed here: the offer is closed, so ActiveInHierarchy would be false even if
    // the diary were still offered.
    EXPECT_FALSE(offer.Find("Body/Diary")->ActiveSelf()) << "a bought diary is offered no more";
}

TEST_F(MindPages, ABookIsReadOnceForEachOpeningAndItsThoughtsComeOutOneByOne) {
    auto& books = Resolve<IBooksService>();
    const AssetRef<BookSo> rare = Content::Load<BookSo>("mind/books/rare"); // Two thoughts a copy.
    books.AddBook(*rare);
    books.AddBook(*rare);
    HeroMind& mind = Orphan();
    const size_t thoughtsBefore = mind.Inventory.Thoughts().size();
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    RunFrames();
    Only<HeroesScreen>().MindButtonClickedEvent.Raise();
    RunSeconds(0.5);
    Only<MindScreen>().OpenOwnedBooksPanel();
    RunFrames();
    OwnedBooksScreen& library = Only<OwnedBooksScreen>();
    const auto shelf = library.GetObject().GetComponentsInChildren<OwnedBookSlot>();
    // Slots are matched by the address of their book, which works because loading the same path
    // gives the same asset.
    const auto rarePlace = std::ranges::find_if(shelf, [&](const auto& slot) { return &slot->Book() == rare.Get(); });
    ASSERT_NE(rarePlace, shelf.end());
    EXPECT_EQ((*rarePlace)->Count(), 2);

    // Opens the reading panel from the shelf and presses read twice. The skip toggle is set before
    // reading, and the rays must still have no size at that point. No time runs after the presses,
    // so the caller sees what reading does at once.
    const auto read = [&](bool skip) {
        (*rarePlace)->GetObject().GetComponent<Button>()->OnClick.Raise();
        RunSeconds(0.5);
        BookUsagePanel& panel = Only<BookUsagePanel>();
        panel.GetObject().Find("Popup/Body/Part1/Fading/Skip")->GetComponent<Toggle>()->SetOn(skip);
        EXPECT_TRUE(Resolve<MainMenuContext>().OverlayNotificationLock().Value()) << "the panel holds the lock";
        EXPECT_FLOAT_EQ(panel.GetObject().Find("Popup/Body/Rays")->GetTransform().LocalScale().x, 0);
        panel.Read();
        panel.Read();
        return Ref(panel);
    };
    Ref<BookUsagePanel> panel = read(false);
    // The thoughts are in the inventory before any of the animation has run, so the reveal only
    // shows what the hero already owns. A second read would have added 4 instead of 2.
    EXPECT_EQ(mind.Inventory.Thoughts().size(), thoughtsBefore + 2) << "read once, however often it is pressed";
    EXPECT_EQ((*rarePlace)->Count(), 1) << "the shelf counts the copy gone";
    // The book moves for 0.6 s and the light grows for 1 s: a skipped read is past both by 0.7 s.
    RunSeconds(0.7);
    EXPECT_TRUE(panel->GetObject().Find("Popup/Body/Part1")->ActiveSelf());
    // With the earlier 0.7 s this makes 3.7 s, well past the 1.6 s of the move and the light and
    // long enough for each thought to reach its full size.
    RunSeconds(3);
    EXPECT_FALSE(panel->GetObject().Find("Popup/Body/Part1")->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->GetObject().Find("Popup/Title")->GetTransform().LocalScale().x, 0)
        << "the first part's title goes with the read button";
    for (const auto& thought : panel->ThoughtRewards())
        EXPECT_FLOAT_EQ(thought->GetTransform().LocalScale().x, 1);
    // The tap closes the panel and frees the notification lock; until then the lock stays held,
    // even when the thoughts are all out.
    panel->GetObject().Find("Popup/Body/Part2/Tap")->GetComponent<Button>()->OnClick.Raise();
    RunSeconds(0.5);
    EXPECT_FALSE(Resolve<MainMenuContext>().OverlayNotificationLock().Value());

    Only<MindScreen>().OpenOwnedBooksPanel();
    RunFrames();
    panel = read(true);
    RunSeconds(0.7);
    EXPECT_FALSE(panel->GetObject().Find("Popup/Body/Part1")->ActiveSelf())
        << "the skip shortens the move and the light";
    EXPECT_EQ((*rarePlace)->Count(), 0);
}

TEST_F(MindPages, TheResultBarFillsToItsShareAndCountsWholeStepsPastTheRequirement) {
    WriteContent("test/bar", R"(
size: [600, 80]
components:
  - ResultAmbitionExperienceBar:
      {parent: Track, fillImage: Track/Fill, changeImage: Track/Change, experienceParticleAttractPoint: .,
       requirementLabel: Label, barImage: Frame}
children:
  Frame: {components: [Image]}
  Track:
    children:
      Change: {anchor: [0, 0, 0, 1], components: [Image]}
      Fill: {anchor: [0, 0, 0, 1], components: [Image]}
  Label: {components: [Label]})");
    const Ref<ResultAmbitionExperienceBar> bar =
        Instantiate(LoadTemplate<ResultAmbitionExperienceBar>("test/bar"),
                    {.Parent = &Resolve<MainMenuContext>().RootCanvas().GetObject()});
    RunFrames();
    // A share that is not a number, such as 0 / 0 for a requirement of zero, counts as full. Other
    // shares are held between 0 and 1 and multiplied by the track's width of 600, so 0.25 gives
    // 150.
    EXPECT_FLOAT_EQ(bar->GetTargetWidth(std::nanf("")), 600);
    EXPECT_FLOAT_EQ(bar->GetTargetWidth(1.5f), 600);
    EXPECT_FLOAT_EQ(bar->GetTargetWidth(-0.5f), 0);
    EXPECT_FLOAT_EQ(bar->GetTargetWidth(0.25f), 150);

    HeroAmbitions& ambitions = Orphan().Ambitions;
    ambitions.AddExperience(12);
    const Ambition& first = ambitions.CurrentAmbition();
    bar->DisplayCurrentStatus(ambitions, first);
    EXPECT_EQ(TextOf(*bar, "Label"), "12/30");
    const auto fill = bar->GetObject().Find("Track/Fill")->GetComponent<RectTransform>();
    // The fill's width is its right anchor, which equals the share: 12 / 30 = 0.4.
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.4f);

    ambitions.AddExperience(26.5f); // 38.5 of 30: the bar stops full while the count goes on.
    // The total is 12 + 26.5 = 38.5. The anchor stops at 1 although the share is about 1.28, and
    // the label drops the half and shows 38. The change is animated, so a second runs before the
    // checks.
    bar->ChangeFill(ambitions, first);
    RunSeconds(1);
    EXPECT_EQ(TextOf(*bar, "Label"), "38/30") << "the last whole step";
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1);
}

} // namespace
} // namespace dravelund
