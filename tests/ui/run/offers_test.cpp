/*
 * Drives the screens that stop a run for a choice, from the event that opens them to the callback
 * that ends them: the level-up offer, the chest, the card panel, the pause sheet, the range
 * upgrade and the revive. An offer carries one action for each item and one callback for its end;
 * the tests answer through a view model or a button and then compare Granted and Finished, which
 * those callbacks fill. Published events need frames to run before the screen is ready for an
 * answer. The screens share one clock, which a screen holds while it is open, so many checks ask
 * whether the time is paused. ChoiceScreens starts the stage, and the other stage fixtures build
 * on it.
 */
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/combat/drops/game_item_data.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/experience/level_up_config.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/inventory/rarity_localization_table.h"
#include "gameplay/combat/offer_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "meta/items/artefact_item.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/stage_test.h"
#include "ui/run/cards/card.h"
#include "ui/run/cards/card_panel_view.h"
#include "ui/run/cards/card_panel_view_model.h"
#include "ui/run/cards/handle_show_card_panel_event_system.h"
#include "ui/run/chest/drop_chest_reward_view.h"
#include "ui/run/chest/drop_chest_reward_view_model.h"
#include "ui/run/game_context.h"
#include "ui/run/game_end/game_end_view_handler.h"
#include "ui/run/hud/hud_view.h"
#include "ui/run/hud/hud_view_model.h"
#include "ui/run/levelup/level_up_screen.h"
#include "ui/run/levelup/level_up_screen_view_model.h"
#include "ui/run/pause/pause_view.h"
#include "ui/run/pause/pause_view_model.h"
#include "ui/run/popups/pick_up_range_upgrade.h"
#include "ui/run/results/game_result_screen.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Grants nothing: taking it fails.
struct BrokenReward : GameItemData {
    void Describe(Fields&) override {}
    // The chest has to catch this and go on; its test looks for the text in the logged errors.
    void GetItem() override { throw Error("The reward is broken"); }
};

// Counts its grants, so that a test can tell an item given once from one given twice or not at
// all. Tests pass its address as the reward, so the object must outlive the chest's showing.
struct CountedReward : GameItemData {
    void Describe(Fields&) override {}
    void GetItem() override { ++Taken; }
    int Taken = 0;
};

// Base of the fixtures that need a running stage. The callbacks made by LevelUp hold a pointer to
// the fixture and write to its two members, so a test reads the outcome there rather than from the
// screen. A derived SetUp has to call this one, or there is no stage, hero or view model to work
// with.
class ChoiceScreens : public StageTest {
protected:
    void SetUp() override { StartStage(); }

    static bool IsPaused() { return TimeTracker::Instance()->IsPaused(); }
    // A short name stands for the first level of that ability, so "fever" loads
    // "abilities/fever/level1".
    static AssetRef<BaseItemData> Ability(const std::string& name) {
        return Content::Load<BaseItemData>("abilities/" + name + "/level1");
    }

    // An offer whose items count how often they are granted, and whose end counts too.
    StartNormalUpgradesProcessEvent LevelUp(const std::vector<std::string>& names) {
        StartNormalUpgradesProcessEvent offer;
        // The name is captured by value, because the action runs long after this loop has ended.
        for (const std::string& name : names)
            offer.UpgradeActions[Ability(name)] = [this, name] { Granted.push_back(name); };
        offer.OnProcessFinishedCallback = [this] { ++Finished; };
        return offer;
    }

    static void Publish(StartNormalUpgradesProcessEvent offer) {
        Globals<StartNormalUpgradesProcessEvent>::Publish(WorldProvider::GuiWorld(), std::move(offer));
    }

    static LevelUpScreenViewModel& LevelUpModel() { return Resolve<LevelUpScreenViewModel>(); }
    static WalletProvider& Wallet() { return Resolve<IStorageService>().Wallet(); }

    // Kept in the order of granting, so that tests can check the sequence as well as the set.
    std::vector<std::string> Granted;
    int Finished = 0;
};

TEST_F(ChoiceScreens, TheOpeningOfferShowsThreeAndClaimingAllGrantsEveryOne) {
    Publish(LevelUp({"ice_lance", "bonebreaker", "fever", "mercy"}));
    RunFrames(2);
    LevelUpScreenViewModel& model = LevelUpModel();
    // Four are offered but three shown: "fever" is left out of sight. Claiming all must still
    // grant it, in its place in the offer.
    EXPECT_THAT(model.UpgradeItemData, ElementsAre(Ability("ice_lance"), Ability("bonebreaker"), Ability("mercy")));
    // The hero is still at the starting level here. Tests that want the ordinary offer, with a
    // reroll and no such limit of three, raise the level to 2 first.
    EXPECT_TRUE(model.ShowClaimAll);
    EXPECT_FALSE(model.ShowReroll);

    // The second argument delays the claim by 0.2 seconds: nothing is granted after 0.1, and
    // everything is by 0.3.
    model.ClaimAll(nullptr, 0.2f);
    RunSeconds(0.1);
    EXPECT_TRUE(Granted.empty());
    RunSeconds(0.2);
    EXPECT_THAT(Granted, ElementsAre("ice_lance", "bonebreaker", "fever", "mercy"));
    EXPECT_EQ(Finished, 1);
}

TEST_F(ChoiceScreens, AFailingGrantIsLoggedAndTheOfferStillEnds) {
    StartNormalUpgradesProcessEvent offer = LevelUp({"ice_lance", "bonebreaker"});
    // Replaces one action of the offer and leaves the other, so that one failing and one working
    // grant stand side by side.
    offer.UpgradeActions[Ability("ice_lance")] = [] { throw Error("The grant is broken"); };
    Publish(std::move(offer));
    RunFrames(2);
    LevelUpModel().ClaimAll(nullptr, 0);
    RunFrames(3);
    // Exactly one error is expected: the failure is reported once and does not spread to the other
    // grant.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The grant is broken")));
    EXPECT_THAT(Granted, ElementsAre("bonebreaker"));
    // The end callback must come in spite of the failure, since whoever published the offer waits
    // for it.
    EXPECT_EQ(Finished, 1);

    // The flow is idle again, so the next offer is shown and answered.
    Publish(LevelUp({"fever"}));
    RunFrames(2);
    LevelUpModel().SelectItem(Ability("fever"));
    RunFrames(2);
    EXPECT_THAT(Granted, ElementsAre("bonebreaker", "fever"));
    EXPECT_EQ(Finished, 2);
}

TEST_F(ChoiceScreens, TwoOffersOfOneFrameShowOneAfterTheOther) {
    // Past the opening level, the flow treats these as ordinary offers.
    Hero().Get<ExperienceComponent>().CurrentLevel = 2;
    // No frame runs between the two, so both wait when the flow first looks. The second must be
    // kept, neither merged with the first nor lost.
    Publish(LevelUp({"ice_lance"}));
    Publish(LevelUp({"fever"}));
    RunFrames(2);
    LevelUpModel().SelectItem(Ability("ice_lance"));
    // The first offer has to end and the second to be shown before the model holds the new items.
    RunFrames(3);
    EXPECT_THAT(LevelUpModel().UpgradeItemData, ElementsAre(Ability("fever")));
    LevelUpModel().SelectItem(Ability("fever"));
    RunFrames(2);
    EXPECT_THAT(Granted, ElementsAre("ice_lance", "fever"));
    EXPECT_EQ(Finished, 2);
}

TEST_F(ChoiceScreens, APickMeantForAnEarlierOfferIsNotAnAnswer) {
    Hero().Get<ExperienceComponent>().CurrentLevel = 2;
    Publish(LevelUp({"ice_lance", "bonebreaker", "fever"}));
    RunFrames(2);
    EXPECT_TRUE(LevelUpModel().ShowReroll);
    // This ability is not among the three on offer, as a late pick from an earlier offer would not
    // be. It must be ignored without ending the wait.
    LevelUpModel().SelectItem(Ability("mercy"));
    RunFrames(3);
    EXPECT_EQ(Finished, 0);
    // The offer is still open after the stray pick, so a proper one settles it.
    LevelUpModel().SelectItem(Ability("fever"));
    RunFrames(2);
    EXPECT_THAT(Granted, ElementsAre("fever"));
    EXPECT_EQ(Finished, 1);
}

// Both waits have ended by the frame in which the flow sees the answer, so the publisher hears of it a frame later,
// not two.
TEST_F(ChoiceScreens, AnAnswerIsSettledInTheFrameAfterIt) {
    Hero().Get<ExperienceComponent>().CurrentLevel = 2;
    struct Answer {
        std::string Name;
        std::function<void(LevelUpScreenViewModel&)> Give;
        std::vector<std::string> Granted;
    };
    // A pick grants its item, while a reroll grants nothing; both end the offer and must call its
    // end callback.
    const Answer answers[] = {
        {"a pick", [](LevelUpScreenViewModel& model) { model.SelectItem(Ability("fever")); }, {"fever"}},
        // Last: the new offer that it asks for keeps the flow busy.
        {"a reroll", [](LevelUpScreenViewModel& model) { model.RerollSkipAd(); }, {}},
    };
    // The counter is the number of ended offers expected so far, 1 after the pick and 2 after the
    // reroll, since Finished is not reset between the passes.
    for (int settled = 1; const Answer& answer : answers) {
        SCOPED_TRACE(answer.Name);
        Granted.clear();
        Publish(LevelUp({"ice_lance", "bonebreaker", "fever"}));
        RunFrames(2);
        answer.Give(LevelUpModel());
        // One frame exactly: with more, a settlement that came a frame late would go unnoticed.
        RunFrames(1);
        EXPECT_EQ(Finished, settled++);
        EXPECT_EQ(Granted, answer.Granted);
    }
}

TEST_F(ChoiceScreens, ATapBeforeARerollDoesNotReachTheNextOffer) {
    Hero().Get<ExperienceComponent>().CurrentLevel = 2;
    // Adds only the difference, so the wallet ends at five whatever it held: from 2 it adds 3.
    Wallet().Add(CurrencyEnum::Key, 5 - Wallet().Keys().Value());
    Publish(LevelUp({"ice_lance", "bonebreaker", "fever"}));
    RunSeconds(1);
    const Ref<LevelUpScreen> screen = Scenes::FindFirst<LevelUpScreen>();
    // These buttons are kept on purpose after the panel leaves, to tap cards that no longer count.
    auto buttons = screen->GetObject().GetComponentsInChildren<GuiAbilityUpgradeButton>();
    ASSERT_EQ(buttons.size(), 3u);
    // The card and the reroll are tapped in the same frame. The reroll wins, so the card's grant
    // must not follow.
    buttons[0]->GetComponent<Button>()->Click();
    screen->GetObject().Find("Panel/Rerolls/Reroll")->GetComponent<Button>()->Click();
    RunFrames(2);
    EXPECT_TRUE(Granted.empty());
    EXPECT_EQ(Finished, 1);
    // The reroll without keys has been used up by the tap above.
    EXPECT_FALSE(LevelUpModel().SkipAdAvailable());
    // The keys reroll of the leaving panel takes nothing.
    screen->GetObject().Find("Panel/Rerolls/Keys")->GetComponent<Button>()->Click();
    EXPECT_EQ(Wallet().Keys().Value(), 5);

    // Neither the pick that was on its way nor a tap on the leaving panel answers the next offer.
    buttons[1]->GetComponent<Button>()->Click();
    Publish(LevelUp({"hare", "mercy"}));
    RunSeconds(0.6);
    EXPECT_EQ(Finished, 1);
    LevelUpModel().SelectItem(Ability("hare"));
    RunFrames(2);
    EXPECT_THAT(Granted, ElementsAre("hare"));
    // Once an offer has been answered by a pick, the reroll without keys can be had again.
    EXPECT_TRUE(LevelUpModel().SkipAdAvailable());
}

// Where each offered card shows on the screen, in the order offered, and the smallest size of their descriptions there.
struct DealtOffers {
    std::vector<Rect> Cards;
    // Starts at the largest float so that the first card replaces it. Without cards it would stay
    // there and pass a check for a smallest size, so the tests check the number of cards first.
    float SmallestTextPixels = std::numeric_limits<float>::max();
};

// Reads the scene afresh at each call, which matters after a turn of the screen, as the cards are
// then dealt again.
DealtOffers Dealt() {
    DealtOffers dealt;
    for (const Ref<GuiAbilityUpgradeButton>& offer :
         Scenes::FindFirst<LevelUpScreen>()->GetObject().GetComponentsInChildren<GuiAbilityUpgradeButton>()) {
        // A card that does not show counts as an empty rectangle, which keeps the order and the
        // number of entries.
        dealt.Cards.push_back(VisibleScreenRect(offer->GetObject()).value_or(Rect{}));
        const Label& text = *offer->DescriptionLabel();
        // The font size is in layout units and is turned into pixels by the label's height on the
        // screen over its height in the layout. A label 100 units high that shows at 50 pixels
        // halves the size, so 40 becomes 20.
        const float pixelsPerUnit =
            VisibleScreenRect(text.GetObject()).value_or(Rect{}).Height / text.GetRect().Height();
        dealt.SmallestTextPixels = std::min(dealt.SmallestTextPixels, text.FontSize() * pixelsPerUnit);
    }
    return dealt;
}

// Edges may touch: a rectangle lies inside one equal to itself.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

TEST_F(ChoiceScreens, WideTheOffersStandInARowAtAReadableSizeAndATurnDealsThemAgain) {
    Hero().Get<ExperienceComponent>().CurrentLevel = 2;
    Publish(LevelUp({"ice_lance", "bonebreaker", "fever", "mercy"}));
    RunSeconds(1);
    // The panel itself stays through the turns, so this reference serves both shapes; only its
    // rectangle is taken again.
    const GameObject& panel = *Scenes::FindFirst<LevelUpScreen>()->GetObject().Find("Panel");

    Screen::SetWindowSize({1280, 720});
    RunSeconds(1);
    DealtOffers dealt = Dealt();
    ASSERT_EQ(dealt.Cards.size(), 4u);
    const Rect wide = VisibleScreenRect(panel).value();
    for (std::size_t i = 0; i < dealt.Cards.size(); ++i) {
        EXPECT_TRUE(Inside(dealt.Cards[i], wide)) << i;
        // Compared with the first card, so small differences cannot add up along the row.
        EXPECT_NEAR(dealt.Cards[i].Center().y, dealt.Cards[0].Center().y, 1) << i;
        // Strictly greater, so neighbours need a gap and may not even touch.
        if (i > 0) EXPECT_GT(dealt.Cards[i].X, dealt.Cards[i - 1].Max().x) << i;
    }
    EXPECT_GE(dealt.SmallestTextPixels, 20);

    // Upright again, they lie in a column, and the panel stays clear of the screen's edges.
    Screen::SetWindowSize({720, 1280});
    RunSeconds(1);
    dealt = Dealt();
    ASSERT_EQ(dealt.Cards.size(), 4u);
    const Rect upright = VisibleScreenRect(panel).value();
    // Strict on both sides: a panel that fills the whole height of 1280 fails.
    EXPECT_GT(upright.Y, 0);
    EXPECT_LT(upright.Max().y, 1280);
    for (std::size_t i = 0; i < dealt.Cards.size(); ++i) {
        EXPECT_TRUE(Inside(dealt.Cards[i], upright)) << i;
        EXPECT_NEAR(dealt.Cards[i].Center().x, dealt.Cards[0].Center().x, 1) << i;
        // The y axis points up, so each later card has its top below the bottom of the one before.
        if (i > 0) EXPECT_LT(dealt.Cards[i].Max().y, dealt.Cards[i - 1].Y) << i;
    }

    // The cards dealt anew take the pick.
    Scenes::FindFirst<LevelUpScreen>()
        ->GetObject()
        .GetComponentsInChildren<GuiAbilityUpgradeButton>()[2]
        ->GetComponent<Button>()
        ->Click();
    // The third card is "fever": after two turns the cards must still stand in the order offered
    // and still lead to their own actions.
    RunSeconds(0.5);
    EXPECT_THAT(Granted, ElementsAre("fever"));
    EXPECT_EQ(Finished, 1);
}

// Wide, the panel rests where it cuts into nothing that shows round it: each of the HUD's counters, its clock, its
// pause and range buttons and the movement stick stands clear of the panel or wholly under it, and the track's caption
// and the screen's own bar stay clear, whatever the number of offers and the width of the screen.
TEST_F(ChoiceScreens, WideThePanelCutsIntoNothingOfTheHud) {
    Hero().Get<ExperienceComponent>().CurrentLevel = 2;
    GameObject& hud = Resolve<GameContext>().RootCanvas().GetObject().Child(0);
    Label& caption = *hud.Find("Safe/Music")->GetComponent<Label>();
    const std::vector<std::string> offers = {"ice_lance", "bonebreaker", "fever", "mercy"};
    for (const Vec2i& window : {Vec2i{1280, 720}, Vec2i{2520, 1080}, Vec2i{1280, 960}})
        for (std::size_t count = 1; count <= offers.size(); ++count) {
            const std::string where = Format("{0} offers at {1}x{2}", count, window.x, window.y);
            Screen::SetWindowSize(window);
            // A long text is set each time, so the result does not depend on which track happens
            // to play.
            caption.SetText("The Stair Choir - Ash Procession");
            Publish(LevelUp({offers.begin(), offers.begin() + static_cast<std::ptrdiff_t>(count)}));
            RunSeconds(1);
            const GameObject& screen = Scenes::FindFirst<LevelUpScreen>()->GetObject();
            const Rect panel = VisibleScreenRect(*screen.Find("Panel")).value();
            // A part that is hidden has no rectangle and is skipped. One that shows must miss the
            // panel or lie wholly under it; half covered is the failure.
            for (const char* part :
                 {"Safe/Top/Pills", "Safe/Top/Timers", "Safe/Top/Pause", "Safe/Top/Range", "Controls/Movement/Rest"})
                if (const std::optional<Rect> shown = VisibleScreenRect(*hud.Find(part)))
                    EXPECT_TRUE(!shown->Overlaps(panel) || Inside(*shown, panel)) << where << ": " << part << " is cut";
            // Uses the drawn text and not the label's box, which may reach further than the
            // letters.
            EXPECT_FALSE(caption.DrawnBounds().value().Overlaps(panel)) << where << ": the caption";
            EXPECT_FALSE(VisibleScreenRect(*screen.Find("Inventory/Experience")).value().Overlaps(panel))
                << where << ": the bar";
            // The first ability is in each of the offers, whatever their number, so it can end any
            // of them.
            LevelUpModel().SelectItem(Ability(offers[0]));
            // The old panel has to be gone before the next offer, or the measurements could meet
            // both.
            RunSeconds(0.6);
        }
}

// Every level of every ability that says what it brings, as the level-up may offer it.
std::vector<AssetRef<BaseItemData>> EveryOfferableLevel() {
    std::vector<AssetRef<BaseItemData>> levels;
    // The prefix is tested first, so nothing outside the abilities is loaded. The cast gives null
    // for other kinds of asset under that prefix, and an ability with an empty upgrade description
    // is left out.
    for (const std::string& address : Content::Addresses())
        if (const auto* ability = address.starts_with("abilities/")
                                      ? dynamic_cast<const AbilityData*>(&Content::LoadAny(address))
                                      : nullptr;
            ability && !ability->UpgradeDescription().empty())
            levels.push_back(Content::Load<BaseItemData>(address));
    return levels;
}

// Whatever ability is offered, at whatever level, its description reads at the smallest size or larger, upright and
// wide, in either language: all the cards dealt together show the size of the one that had to shrink most.
TEST_F(ChoiceScreens, EveryDescriptionOnOfferReadsUprightAndWideInEitherLanguage) {
    constexpr float SmallestText = 36;
    const std::vector<AssetRef<BaseItemData>> levels = EveryOfferableLevel();
    // Guards against a search that finds nothing, with which the loops below would pass without a
    // single card.
    ASSERT_GT(levels.size(), 100u);
    // Offers the three levels from the given place on, or what is left: with 7 levels the batches
    // start at 0, 3 and 6, and the last holds one. Their actions do nothing, so the hero does not
    // change on the way.
    const auto dealFrom = [&](std::size_t first) {
        StartNormalUpgradesProcessEvent offer;
        for (std::size_t i = first; i < std::min(first + 3, levels.size()); ++i)
            offer.UpgradeActions[levels[i]] = [] {};
        Publish(std::move(offer));
        RunSeconds(0.6);
    };

    for (const char* language : {"en", "es"}) {
        Resolve<IStorageService>().LocalizationData().SetSelectedTwoLetterISOLanguageName(language);
        for (const Vec2i& window : {Vec2i{720, 1280}, Vec2i{1280, 720}}) {
            Screen::SetWindowSize(window);
            for (std::size_t first = 0; first < levels.size(); first += 3) {
                dealFrom(first);
                const GameObject& screen = Scenes::FindFirst<LevelUpScreen>()->GetObject();
                for (const Ref<GuiAbilityUpgradeButton>& card :
                     screen.GetComponentsInChildren<GuiAbilityUpgradeButton>()) {
                    const Label& text = *card->DescriptionLabel();
                    // Both halves are needed: text kept at the smallest size could still run out
                    // of its box, and text that fits could have been shrunk too far.
                    EXPECT_TRUE(text.FontSize() >= SmallestText && !text.Overflows())
                        << language << " " << window.x << "x" << window.y << ", " << text.FontSize() << ": "
                        << text.PlainText();
                }
                // The batch's first level is in it even when the batch is short, so each offer
                // gets its answer.
                LevelUpModel().SelectItem(levels[first]);
                RunSeconds(0.6);
            }
        }
    }
}

// Upright a name stands at the card's top edge: one that takes two lines keeps as far from it as one that takes one.
TEST_F(ChoiceScreens, UprightALongNameOnOfferKeepsTheMarginOfAShortOneAboveIt) {
    Hero().Get<ExperienceComponent>().CurrentLevel = 2;
    // The longer names below must take two lines for the comparison to mean anything, which is
    // asserted for each of them in this language.
    Resolve<IStorageService>().LocalizationData().SetSelectedTwoLetterISOLanguageName("es");
    // Each name's lines and the gap from its card's top edge to its ink, in the layout's units, in the order offered.
    const auto marginsAbove = [&](const std::vector<std::string>& names) {
        // Each call shows a complete offer and ends it, so that the next measurement begins
        // without a panel.
        Publish(LevelUp(names));
        RunSeconds(0.6);
        std::vector<std::pair<int, float>> margins;
        for (const Ref<GuiAbilityUpgradeButton>& card :
             Scenes::FindFirst<LevelUpScreen>()->GetObject().GetComponentsInChildren<GuiAbilityUpgradeButton>()) {
            const RectTransform& frame = *RectTransform::Of(card->GetObject().Find("Card"));
            // Turns world units into those of the layout, so that margins at different window
            // shapes can be compared with one tolerance.
            const float perUnit = frame.WorldBounds().Width / frame.Width();
            Label& name = *card->NameLabel();
            margins.emplace_back(name.LineCount(),
                                 (frame.WorldBounds().Max().y - name.DrawnBounds().value().Max().y) / perUnit);
        }
        LevelUpModel().SelectItem(Ability(names[0]));
        RunSeconds(0.6);
        return margins;
    };
    for (const Vec2i& window : {Vec2i{720, 1680}, Vec2i{720, 1280}, Vec2i{960, 1280}}) {
        Screen::SetWindowSize(window);
        // The short name is measured again at each shape and is the yardstick for the long ones
        // there.
        const auto [shortLines, shortName] = marginsAbove({"ice_lance"}).at(0);
        ASSERT_EQ(shortLines, 1);
        for (const auto& [lines, margin] : marginsAbove({"faster_than_bullet", "highnoon", "death_experience"})) {
            ASSERT_EQ(lines, 2);
            // The long name may come at most two units closer to the edge than the short one;
            // further away is accepted.
            EXPECT_GE(margin, shortName - 2) << window.x << "x" << window.y;
        }
    }
}

TEST_F(ChoiceScreens, AKeysRerollTakesTheRunsKeysFirstAndNeedsEnough) {
    Hero().Get<ExperienceComponent>().CurrentLevel = 2;
    // The price is two keys. The run's single key goes first and the wallet gives the other, so
    // the run is left with 0 and the wallet with 4.
    Hero().Get<CollectedKeysComponent>().Amount = 1;
    Wallet().Add(CurrencyEnum::Key, 5 - Wallet().Keys().Value());
    Publish(LevelUp({"ice_lance"}));
    RunFrames(2);
    LevelUpModel().RerollKeys();
    RunFrames(2);
    EXPECT_EQ(Finished, 1);
    EXPECT_EQ(Hero().Get<CollectedKeysComponent>().Amount, 0);
    EXPECT_EQ(Wallet().Keys().Value(), 4);

    // Leaves one key in the wallet and none in the run, one short of the price. The reroll must
    // then do nothing: the offer stays open and the key is not taken.
    Wallet().Take(CurrencyEnum::Key, 3);
    Publish(LevelUp({"ice_lance"}));
    RunFrames(2);
    LevelUpModel().RerollKeys();
    RunFrames(2);
    EXPECT_EQ(Finished, 1);
    EXPECT_EQ(Wallet().Keys().Value(), 1);
}

TEST_F(ChoiceScreens, APauseRequestLeavesAClockThatAnotherScreenHolds) {
    PauseViewModel& pause = Resolve<PauseViewModel>();
    int shown = 0;
    pause.OnShowScreenEvent.Subscribe(this, [&] { ++shown; });
    // Stands for another screen that holds the clock. The request below must neither open the
    // pause screen nor let the time go on.
    TimeTracker::Instance()->PauseGame();
    Resolve<HudViewModel>().Pause();
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(shown, 0);

    TimeTracker::Instance()->UnpauseGame();
    Resolve<HudViewModel>().Pause();
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(shown, 1);
    // The same request closes the pause again, and does so because it was the pause that held the
    // clock.
    Resolve<HudViewModel>().Pause();
    EXPECT_FALSE(IsPaused());
}

// Upright the sheet scrolls: a taller phone shows more of it, while wide the window keeps one size.
TEST_F(ChoiceScreens, UprightThePauseSheetGrowsByAllTheHeightATallerScreenAdds) {
    // The sheet can only be measured while the pause screen is open, and it stays open for all
    // four window sizes.
    Resolve<HudViewModel>().Pause();
    const Ref<PauseView> pause = Scenes::FindFirst<PauseView>();
    const auto sheetHeight = [&](Vec2 window) {
        Screen::SetWindowSize(window);
        RunSeconds(1);
        // Without a visible sheet the height is 0, which the assertion on the first measurement
        // rules out.
        return VisibleScreenRect(*pause->GetObject().Find("Popup/Body/Sheet")).value_or(Rect{}).Height;
    };
    const float phone = sheetHeight({720, 1280});
    ASSERT_GT(phone, 0);
    // The screen grows from 1280 to 1680, and the sheet must take all 400 of it, so its
    // surroundings keep their height.
    EXPECT_NEAR(sheetHeight({720, 1680}), phone + 400, 1);
    EXPECT_NEAR(sheetHeight({1680, 720}), sheetHeight({1280, 720}), 1);
}

TEST_F(ChoiceScreens, TheRangeButtonWaitsForAFreeClockAndTheLastLevelCostsWalletKeys) {
    const Ref<PickUpRangeUpgradeButton> button = Scenes::FindFirst<PickUpRangeUpgradeButton>();
    const Ref<PickUpRangeUpgradeScreen> screen = Scenes::FindFirst<PickUpRangeUpgradeScreen>();
    GameObject& popup = *screen->GetObject().Find("Popup");
    EXPECT_TRUE(button->GetObject().GetComponentInParent<HudView>()) << "the HUD lays the button out";
    // Holds the clock as another open screen would, so the button's click has to be refused.
    TimeTracker::Instance()->PauseGame();
    button->HandleButtonClickedEvent();
    EXPECT_FALSE(popup.ActiveSelf()) << "it does not open over another screen that holds the run";
    TimeTracker::Instance()->UnpauseGame();

    button->HandleButtonClickedEvent();
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(popup.ActiveSelf());
    const float range = Hero().Get<PickUpRangeComponent>().GetClampedValue();
    // The first two levels are taken without keys, and the third is the one that costs them.
    screen->Upgrade();
    screen->Upgrade();
    EXPECT_GT(Hero().Get<PickUpRangeComponent>().GetClampedValue(), range);
    // The run has more than enough keys, so only the rule that this price comes from the wallet
    // can leave its 20 untouched. A reroll, by contrast, uses the run's keys first.
    Hero().Get<CollectedKeysComponent>().Amount = 20;
    Wallet().Add(CurrencyEnum::Key, 12 - Wallet().Keys().Value());
    screen->UpgradeWithKeys();
    EXPECT_EQ(Hero().Get<UpgradedPickUpRangeComponent>().CurrentLevel, 3);
    // The last level costs ten: the wallet goes from 12 to 2.
    EXPECT_EQ(Wallet().Keys().Value(), 2);
    EXPECT_EQ(Hero().Get<CollectedKeysComponent>().Amount, 20);
    screen->Close();
    EXPECT_FALSE(IsPaused());
}

// Adds chests to the choice screens. The rewards are members and not locals, so that they live as
// long as the fixture while the chest's screen works with them.
class ChestScreen : public ChoiceScreens {
protected:
    // The count is how many rewards the chest should give, and it may be larger than the list.
    static void PublishChest(std::vector<AssetRef<GameItemData>> rewards, int count) {
        StartGiveDropChestEvent chest{.GetRewardsCount = count};
        for (const AssetRef<GameItemData> reward : rewards)
            chest.AvailableRewards.push_back({reward, 1});
        Globals<StartGiveDropChestEvent>::Publish(WorldProvider::GuiWorld(), std::move(chest));
    }
    // Continues each reveal, until the screen has gone.
    void ContinueUntilHidden() {
        const Ref<DropChestRewardView> view = Scenes::FindFirst<DropChestRewardView>();
        const Ref<Button> continueButton = view->GetObject().Find("Root/Continue")->GetComponent<Button>();
        // Clicks whenever the button shows, since there may be several reveals, and stops once the
        // clock is free. The chest must already hold the clock when this is called; otherwise the
        // first look would end it at once.
        RunUntil([&] {
            if (continueButton->GetObject().ActiveInHierarchy()) continueButton->Click();
            return !IsPaused();
        });
    }

    CountedReward Coins, Keys;
    BrokenReward Broken;
};

// Counts only after the wait, so the number tells whether the routine has run to its end. The
// counter must outlive the routine, which keeps just the pointer.
Routine CountAfter(int* ran, float seconds) {
    co_await WaitForSeconds(seconds);
    ++*ran;
}

Routine MarkDone(Routine request, bool* done) {
    // The flag is set only when the request has ended, which makes the end of the wait visible to
    // the test.
    co_await std::move(request);
    *done = true;
}

using ChestRequests = AppTest;

// A request of the chest's screen runs every listener, and its raiser waits for the one that listened last.
TEST_F(ChestRequests, EveryListenerRunsAndTheRaiserWaitsForTheLast) {
    // A bare model without a stage is enough, as the listeners are the test's own.
    DropChestRewardViewModel model;
    int first = 0, last = 0;
    bool done = false;
    // The listener added first takes a second and the last one half of that, so the order of
    // listening and the order of ending differ.
    model.OnShowRequestedEvent.Subscribe(this, [&first] { return CountAfter(&first, 1); });
    model.OnShowRequestedEvent.Subscribe(this, [&last] { return CountAfter(&last, 0.5f); });
    StartRoutine(MarkDone(model.Show(), &done));
    RunSeconds(0.7);
    // At 0.7 seconds only the last has ended, yet the raiser is already free: it does not wait for
    // the slowest.
    EXPECT_EQ(std::pair(first, last), std::pair(0, 1));
    EXPECT_TRUE(done);
    // At 1.2 seconds the first has ended too, so it was not cut off when the raiser went on.
    RunSeconds(0.5);
    EXPECT_EQ(first, 1);
}

TEST_F(ChestScreen, TwoChestsAreOneShowingAndABrokenRewardCostsNoOther) {
    // The failing reward comes first, so that one that stopped the chest would also cost the coins
    // after it.
    PublishChest({&Broken, &Coins}, 2);
    // The second chest comes before a frame has run, so both belong to one showing. It asks for
    // five rewards but lists a single item, twice.
    PublishChest({&Keys, &Keys}, 5);
    RunFrames(2);
    EXPECT_TRUE(IsPaused());
    ContinueUntilHidden();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The reward is broken")));
    EXPECT_EQ(Coins.Taken, 1);
    EXPECT_EQ(Keys.Taken, 1) << "an item listed twice is given once";
}

TEST_F(ChestScreen, AChestWaitsForTheClockAndTheNextShowingIsSeen) {
    TimeTracker::Instance()->PauseGame();
    PublishChest({&Coins}, 1);
    // A whole second with the clock held by something else: the chest must wait, not open on top.
    RunSeconds(1);
    EXPECT_EQ(Coins.Taken, 0);
    TimeTracker::Instance()->UnpauseGame();
    // The chest has to take the clock first, or ContinueUntilHidden would find it free and return.
    RunFrames(2);
    ContinueUntilHidden();
    EXPECT_EQ(Coins.Taken, 1);

    PublishChest({&Keys}, 1);
    RunSeconds(0.5);
    const Ref<DropChestRewardView> view = Scenes::FindFirst<DropChestRewardView>();
    // The first showing ended by fading the same object out, so the second has to bring its alpha
    // back to 1.
    EXPECT_EQ(view->GetObject().Find("Root")->GetComponent<CanvasGroup>()->Alpha(), 1);
    ContinueUntilHidden();
    EXPECT_EQ(Keys.Taken, 1);
}

TEST_F(ChestScreen, AChestThatComesAsTheScreenHidesIsShownBeforeTheClockGoesOn) {
    PublishChest({&Coins}, 1);
    const Ref<DropChestRewardView> view = Scenes::FindFirst<DropChestRewardView>();
    const Ref<Button> continueButton = view->GetObject().Find("Root/Continue")->GetComponent<Button>();
    const Ref<CanvasGroup> root = view->GetObject().Find("Root")->GetComponent<CanvasGroup>();
    // Continued until the screen begins to fade out.
    RunUntil([&] {
        if (continueButton->GetObject().ActiveInHierarchy()) continueButton->Click();
        // The fade has begun but the screen is not yet gone, which is the moment the second chest
        // has to hit.
        return root->Alpha() < 1;
    });
    // The clock must still be held here, or the second chest would simply start a new showing.
    ASSERT_TRUE(IsPaused());
    PublishChest({&Keys}, 1);
    bool wentOnWithAChestUnopened = false;
    RunUntil([&] {
        if (continueButton->GetObject().ActiveInHierarchy()) continueButton->Click();
        // Looked at in each step and never reset, so a single moment of running time before the
        // second chest is opened is remembered.
        wentOnWithAChestUnopened |= !IsPaused() && Keys.Taken == 0;
        // Ends on either outcome, so a failure is reported by the checks below and not by endless
        // waiting.
        return wentOnWithAChestUnopened || (Keys.Taken == 1 && !IsPaused());
    });
    EXPECT_FALSE(wentOnWithAChestUnopened);
    EXPECT_EQ(Keys.Taken, 1);
    EXPECT_EQ(Coins.Taken, 1);
}

TEST_F(ChestScreen, EveryCardGoesBackIntoTheChestByItsCornerEvenOneLookedAt) {
    // The artefact reward draws from the hero's pool, which is cut to a single entry here, so the
    // card is known beforehand.
    Hero().Set(
        LevelUpConfigurationComponent{.ArtefactsPool = {Content::Load<ArtefactData>("artefacts/glass_eye/level1")},
                                      .LevelUpConfig = Content::Load<LevelUpConfig>("scenarios/level_up")});
    UpgradeArtefactOrGetNewInGameGameItemData artefact;
    PublishChest({&artefact, &Coins}, 2);
    const Ref<DropChestRewardView> view = Scenes::FindFirst<DropChestRewardView>();
    GameObject& screen = *view->GetObject().Find("Root");
    const Ref<CanvasGroup> continueGroup = screen.Find("Continue")->GetComponent<CanvasGroup>();
    // The button at full alpha marks the end of the reveals, when the row holds all its cards.
    RunUntil([&] { return screen.ActiveSelf() && continueGroup->Alpha() == 1; });
    ASSERT_EQ(screen.Find("Row")->ChildCount(), 2);
    const Ref<GameItemCardView> looked = screen.Find("Row")->Children().front()->GetComponent<GameItemCardView>();
    ASSERT_TRUE(looked);
    // The first card must be the artefact's, as this test is about a card that has been in
    // close-up.
    ASSERT_TRUE(looked->GameItemData().As<UpgradeArtefactOrGetNewInGameGameItemData>());
    // Opens the close-up and closes it again, with time for both movements, so the card has left
    // its place once before the chest takes it back.
    looked->GetComponent<Button>()->Click();
    RunSeconds(1.2);
    screen.Find("Detail/Group/Close")->GetComponent<Button>()->Click();
    RunSeconds(1.2);
    EXPECT_FALSE(looked->IsSelected());

    screen.Find("Continue")->GetComponent<Button>()->Click();
    RunUntil([&] { return screen.GetComponent<CanvasGroup>()->Alpha() < 1; });
    const std::vector<GameObject*>& slots = screen.Find("Chest/Mouth")->Children();
    std::vector<Ref<GameItemCardView>> cards;
    // On their way back the cards have left the row and hang directly under the screen, so only
    // its own children are searched.
    for (GameObject* child : screen.Children())
        if (const Ref<GameItemCardView> card = child->GetComponent<GameItemCardView>()) cards.push_back(card);
    ASSERT_EQ(cards.size(), 2u);
    ASSERT_EQ(slots.size(), 2u);
    for (const Ref<GameItemCardView>& card : cards) {
        // The slots follow the order of publishing: 0 for the artefact and 1 for the coins.
        const int slot = card->GameItemData().As<UpgradeArtefactOrGetNewInGameGameItemData>() ? 0 : 1;
        const RectTransform& rect = card->RootRectTransform();
        // The upper left corner, of least x and greatest y in the card's own rectangle, taken to
        // the world to be held against the same corner of the slot.
        const Vec3 corner = rect.TransformPoint({rect.LocalRect().X, rect.LocalRect().Max().y, 0});
        const Rect place = slots[slot]->GetComponent<RectTransform>()->WorldBounds();
        EXPECT_NEAR(corner.x, place.X, 1) << slot;
        EXPECT_NEAR(corner.y, place.Max().y, 1) << slot;
    }
    // Lets the showing end while the artefact, a local of this test, still exists.
    ContinueUntilHidden();
}

// An artefact's card wears its rarity's colour as it stands, even on a part that was drawn faint.
TEST_F(ChestScreen, AnArtefactsCardTakesItsRaritysColourWhole) {
    const AssetRef<ArtefactData> eye = Content::Load<ArtefactData>("artefacts/glass_eye/level1");
    Hero().Set(LevelUpConfigurationComponent{.ArtefactsPool = {eye},
                                             .LevelUpConfig = Content::Load<LevelUpConfig>("scenarios/level_up")});
    UpgradeArtefactOrGetNewInGameGameItemData artefact;
    PublishChest({&artefact}, 1);
    GameObject& screen = *Scenes::FindFirst<DropChestRewardView>()->GetObject().Find("Root");
    const Ref<CanvasGroup> continueGroup = screen.Find("Continue")->GetComponent<CanvasGroup>();
    RunUntil([&] { return screen.ActiveSelf() && continueGroup->Alpha() == 1; });
    ASSERT_EQ(screen.Find("Row")->ChildCount(), 1);
    GameItemCardView& card = *screen.Find("Row")->Children().front()->GetComponent<GameItemCardView>();
    Graphic& band = *card.GetObject().Find("Face/Band")->GetComponent<Graphic>();
    // A faint white from before: if Setup kept the old alpha, the band would show the rarity's
    // colour at 0.3 and differ from the table's.
    band.SetColor(Color{1, 1, 1, 0.3f});
    // Set up again with the same item, so the colours are written anew over the faint one.
    card.Setup(card.GameItemData());

    // The expected colour comes from the table and the item's own rarity, so either may be changed
    // without touching this test.
    const Color rarity = Content::Load<RarityLocalizationTable>("tables/rarities")->GetRarityColor(eye->ItemRarity());
    for (const char* part : {"Face/Edge", "Face/Artefact/Slot/Wash", "Face/Artefact/Slot/Edge", "Face/Band"})
        EXPECT_EQ(card.GetObject().Find(part)->GetComponent<Graphic>()->GetColor(), rarity) << part;
    ContinueUntilHidden();
}

class CardScreen : public ChoiceScreens {
protected:
    void SetUp() override {
        // Written before the stage starts, so that the content is there when it loads. Three
        // levels of one artefact are chained by upgradeData, the last has no further upgrade, and
        // "other" is a separate artefact without any.
        WriteContent("trial", R"(
description: {type: ArtefactDescriptionSo, itemName: Ward}
level1: {type: ArtefactData, artefactId: ward, artefactDescription: description, level: 1, upgradeData: level2}
level2: {like: level1, level: 2, upgradeData: level3}
level3: {like: level1, level: 3, upgradeData: ~}
other: {like: level1, artefactId: other, upgradeData: ~}
)");
        ChoiceScreens::SetUp();
    }
    static AssetRef<ArtefactData> Artefact(const std::string& name) {
        return Content::Load<ArtefactData>("trial/" + name);
    }
    // Lists the data of the hero's artefacts in the order of the inventory, which the tests
    // compare as well.
    static std::vector<AssetRef<ArtefactData>> Owned() {
        std::vector<AssetRef<ArtefactData>> owned;
        for (const Entity artefact : Hero().Get<InventoryComponent>().Artefacts)
            owned.push_back(artefact.Get<ArtefactComponent>().ArtefactDataRef);
        return owned;
    }
};

TEST_F(CardScreen, AnUpgradedCardReplacesTheArtefactItOutranks) {
    Artefact("other")->Equip(Hero());
    Artefact("level1")->Equip(Hero());
    auto& pool = *Hero().Get<LevelUpConfigurationComponent>().ArtefactsPool;
    pool = {Artefact("level1"), Artefact("level2"), Artefact("level3"), Artefact("other")};
    // Called directly and without a panel, with a card two levels above the one owned.
    HandleShowCardPanelEventSystem::SwapForUpgradedCard(Hero(), Artefact("level3"));
    RunFrames(1);
    // The first level is gone and the third stands at the end, so the swap removes the old
    // artefact and adds the new one after "other".
    EXPECT_THAT(Owned(), ElementsAre(Artefact("other"), Artefact("level3")));
    // The level taken and the lower ones leave the pool, as they have nothing more to give. The
    // entry of another artefact stays, although the hero owns it.
    EXPECT_THAT(pool, ElementsAre(Artefact("other")));
}

TEST_F(CardScreen, TheConfirmedCardIsGrantedAndThePanelHidesAFrameAfterTheCallback) {
    CardPanelViewModel& model = Resolve<CardPanelViewModel>();
    // The -1 means that the callback has not come; otherwise it stores the number of the frame it
    // came in.
    int hidden = 0, finishedAt = -1, frame = 0;
    model.OnHideRequestedEvent.Subscribe(this, [&] { ++hidden; });
    ShowCardPanelEvent panel;
    panel.UpgradeActions[Artefact("other")] = [this] { Granted.push_back("other"); };
    // The same artefact is in both offers with different actions, so the word granted shows which
    // offer the answer went to.
    panel.DrawNewUpgradeActions[Artefact("other")] = [this] { Granted.push_back("drawn"); };
    panel.OnProcessFinishedCallback = [&] { finishedAt = frame; };
    Globals<ShowCardPanelEvent>::Publish(WorldProvider::GuiWorld(), std::move(panel));
    RunFrames(2);
    EXPECT_THAT(model.ItemsData, ElementsAre(Artefact("other")));
    model.SelectUpgrade(Artefact("other"));
    // Frames are run one by one so that the callback can note its frame. It must come within these
    // four, and so must the one request to hide.
    for (; frame < 4; ++frame)
        RunFrames(1);
    EXPECT_THAT(Granted, ElementsAre("other"));
    EXPECT_GE(finishedAt, 0);
    EXPECT_EQ(hidden, 1);
}

// Works the card panel through its own buttons and cards, where CardScreen stays with the model
// and the data. It has two offers: the cards dealt at first, and those that come when the player
// draws anew.
class CardPanel : public CardScreen {
protected:
    // Deals the cards and waits until they can be clicked.
    void Deal(std::vector<std::string> offered, std::vector<std::string> drawn) {
        ShowCardPanelEvent panel;
        for (const std::string& name : offered)
            panel.UpgradeActions[Artefact(name)] = [this, name] { Granted.push_back(name); };
        for (const std::string& name : drawn)
            panel.DrawNewUpgradeActions[Artefact(name)] = [this, name] { Granted.push_back(name); };
        panel.OnProcessFinishedCallback = [this] { ++Finished; };
        Globals<ShowCardPanelEvent>::Publish(WorldProvider::GuiWorld(), std::move(panel));
        RunSeconds(2);
    }
    static GameObject& Panel() { return Scenes::FindFirst<CardPanelView>()->GetObject(); }
    static Button& ButtonAt(std::string_view path) { return *Panel().Find(path)->GetComponent<Button>(); }
    // Only the cards standing in the row are found. One in close-up has left it, so the indexes
    // shift: of two cards, Dealt()[0] then means the other one.
    static std::vector<Ref<Card>> Dealt() { return Panel().Find("Root/Row")->GetComponentsInChildren<Card>(); }
    static void Click(Card& card) { card.GetObject().GetComponent<Button>()->Click(); }
};

TEST_F(CardPanel, ShowingAllOffersNoDrawWhenTheSecondOfferIsEmpty) {
    // The second offer is empty, so once all cards are face up there is nothing to draw and the
    // button must not appear.
    Deal({"level1", "other"}, {});
    ButtonAt("Root/ShowAll").Click();
    RunSeconds(1);
    EXPECT_TRUE(std::ranges::all_of(Dealt(), &Card::IsUnlocked));
    EXPECT_FALSE(Panel().Find("Root/DrawNew")->ActiveSelf());
}

TEST_F(CardPanel, DrawingAnewWithACardSelectedLeavesNoCloseUpBehind) {
    Deal({"level1", "other"}, {"level2"});
    // The first click on a card turns it face up, and the second, once that movement is over,
    // brings it into close-up.
    Click(*Dealt()[0]);
    RunSeconds(1);
    Click(*Dealt()[0]);
    RunSeconds(1.2);
    // Pressed with a card still in close-up, which is the state that the new cards must not
    // inherit.
    ButtonAt("Root/ShowAll").Click();
    RunSeconds(1);
    ButtonAt("Root/DrawNew").Click();
    RunSeconds(4);
    EXPECT_FALSE(Panel().Find("Root/Selected/Group")->ActiveSelf());
    // The old cards are gone from the row, and only the one from the second offer is left.
    ASSERT_EQ(Dealt().size(), 1u);
    // A drawn card goes into close-up at its first click, without having to be turned first.
    Click(*Dealt()[0]);
    RunSeconds(1.2);
    ButtonAt("Root/Selected/Group/Buttons/Take").Click();
    RunFrames(3);
    EXPECT_THAT(Granted, ElementsAre("level2"));
    EXPECT_EQ(Finished, 1);
}

TEST_F(CardPanel, TheButtonOnOfferStepsAsideWhileACardIsInCloseUp) {
    Deal({"level1", "other"}, {"level2"});
    GameObject& showAll = *Panel().Find("Root/ShowAll");
    GameObject& drawNew = *Panel().Find("Root/DrawNew");
    const auto alpha = [](GameObject& button) { return button.GetComponent<CanvasGroup>()->Alpha(); };
    // Takes a card that is already face up, so a single click opens the close-up. Both buttons
    // must be transparent while it lasts, whichever of them is on offer.
    const auto closeUp = [&](Card& card) {
        Click(card);
        RunSeconds(1.2);
        EXPECT_EQ(alpha(showAll), 0);
        EXPECT_EQ(alpha(drawNew), 0);
        ButtonAt("Root/Selected/Group/Buttons/Back").Click();
        RunSeconds(1.2);
    };
    Click(*Dealt()[0]);
    RunSeconds(1.2);
    closeUp(*Dealt()[0]);
    // With one card still face down, showing all is the choice left, and drawing anew is not yet
    // offered.
    EXPECT_TRUE(showAll.ActiveSelf());
    EXPECT_EQ(alpha(showAll), 1);
    EXPECT_FALSE(drawNew.ActiveSelf());

    ButtonAt("Root/ShowAll").Click();
    RunSeconds(2);
    // Showing all has turned this card as well, so it too needs only one click.
    closeUp(*Dealt()[1]);
    EXPECT_FALSE(showAll.ActiveSelf());
    EXPECT_TRUE(drawNew.ActiveSelf());
    EXPECT_EQ(alpha(drawNew), 1);
}

TEST_F(CardPanel, HidingTheCloseUpPutsTheCardBackAndTheChoiceGoesOn) {
    Deal({"level1", "other"}, {});
    auto& view = *Scenes::FindFirst<CardPanelView>();
    // With nothing in close-up the call must have no effect; the steps below would fail if it
    // upset the choice.
    view.OnHideCardButtonClick();
    // The card in close-up leaves the row.
    const Ref<Card> card = Dealt()[0];
    Click(*card);
    RunSeconds(1);
    Click(*card);
    RunSeconds(1.2);
    ASSERT_TRUE(card->IsSelected());
    // The same call as before, now with a card to put back.
    view.OnHideCardButtonClick();
    RunSeconds(1.2);
    EXPECT_FALSE(card->IsSelected());
    // Both cards stand in the row again, so the one hidden has returned to it and nothing was
    // granted.
    EXPECT_EQ(Dealt().size(), 2u);
    EXPECT_FALSE(Panel().Find("Root/Selected/Group")->ActiveSelf());
    EXPECT_TRUE(Granted.empty());
    // The card has stayed face up, so one click is enough to open it again.
    Click(*card);
    RunSeconds(1.2);
    ButtonAt("Root/Selected/Group/Buttons/Take").Click();
    RunFrames(3);
    EXPECT_THAT(Granted, ElementsAre("level1"));
}

// The card in close-up left a placeholder in its slot; were it left behind, the next offer's row would stand off
// centre.
TEST_F(CardPanel, ACardTakenLeavesNoSlotBehindInTheNextOffersRow) {
    Deal({"level1", "other"}, {});
    Click(*Dealt()[0]);
    RunSeconds(1);
    Click(*Dealt()[0]);
    RunSeconds(1.2);
    ButtonAt("Root/Selected/Group/Buttons/Take").Click();
    RunSeconds(1);
    Deal({"other"}, {});
    // Counts all children and not only cards, since a placeholder left behind has no Card and
    // would escape Dealt.
    EXPECT_EQ(Panel().Find("Root/Row")->Children().size(), 1u) << "the new card alone stands in the row";
}

TEST_F(CardPanel, AfterAnUpgradeNoOtherCardChangesTheChoice) {
    // Enough keys to pay, so that an unchanged sum shows a refusal and not a lack of money.
    Wallet().Add(CurrencyEnum::Key, 5 - Wallet().Keys().Value());
    Deal({"level1", "other"}, {});
    Click(*Dealt()[0]);
    RunSeconds(1);
    Click(*Dealt()[0]);
    RunSeconds(1.2);
    // Takes the next level of the card in close-up. From here on the choice is made, though the
    // panel stays a while.
    ButtonAt("Root/Selected/Group/Upgrade").Click();
    // The other card stays face down and costs nothing; nor can all be shown.
    Click(*Dealt()[0]);
    ButtonAt("Root/ShowAll").Click();
    // Still five: neither the upgrade nor the two presses after it have taken a key.
    EXPECT_EQ(Wallet().Keys().Value(), 5);
    RunSeconds(2);
    EXPECT_FALSE(Dealt()[0]->IsUnlocked());
    // The first level names the second as its upgrade, and that is what the hero receives, with no
    // trace of the other card.
    EXPECT_THAT(Owned(), ElementsAre(Artefact("level2")));
    EXPECT_EQ(Finished, 1);
}

// The upgraded card is taken once its button has shrunk away, and half a second after.
TEST_F(CardPanel, AnUpgradedCardIsTakenASecondAndAHalfAfterTheUpgrade) {
    Wallet().Add(CurrencyEnum::Key, 5 - Wallet().Keys().Value());
    Deal({"level1", "other"}, {});
    Click(*Dealt()[0]);
    RunSeconds(1);
    Click(*Dealt()[0]);
    RunSeconds(1.2);
    ButtonAt("Root/Selected/Group/Upgrade").Click();
    // At 1.3 seconds the card must not be taken yet, and at 1.7 it must be, which holds the moment
    // to about 1.5.
    RunSeconds(1.3);
    EXPECT_EQ(Finished, 0);
    RunSeconds(0.4);
    EXPECT_EQ(Finished, 1);
    EXPECT_THAT(Owned(), ElementsAre(Artefact("level2")));
}

// The last drops of the frame in which the hero falls bring a level-up.
class AFall : public ChoiceScreens {
protected:
    // The counters are hooked up after the stage has started, when the models exist, and the level
    // is raised so that the offers are ordinary ones.
    void SetUp() override {
        ChoiceScreens::SetUp();
        Hero().Get<ExperienceComponent>().CurrentLevel = 2;
        LevelUpModel().OnShowRequestedEvent.Subscribe(this, [this] { ++LevelUpsShown; });
        Resolve<GameResultScreenViewModel>().OnShowRequestedEvent.Subscribe(this, [this] { ++ResultsShown; });
    }

    static GameObject& ReviveRoot() {
        return *Scenes::FindFirst<GameEndViewHandler>()->GetObject().Find("Panel/Screen/Safe/Root");
    }

    // Both happen before a frame runs, so the offer is already waiting when the fall is noticed.
    void FallWithALevelUp() {
        Kill(Hero());
        Publish(LevelUp({"ice_lance", "bonebreaker", "fever"}));
    }

    int LevelUpsShown = 0, ResultsShown = 0;
};

TEST_F(AFall, ItsLevelUpWaitsBehindTheReviveAndOffersItsChoicesOnceTheHeroStands) {
    FallWithALevelUp();
    RunUntil([] { return ReviveRoot().ActiveSelf(); });
    // A further second with the revive open, in which an offer that pushed past it would be
    // counted.
    RunSeconds(1);
    EXPECT_EQ(LevelUpsShown, 0);

    ReviveRoot().Find("Revive")->GetComponent<Button>()->Click();
    // Waits for the event itself, as the time between the revive and the offer is not part of what
    // is checked.
    RunUntil([this] { return LevelUpsShown == 1; });
    EXPECT_GT(Hero().Get<HealthComponent>().CurrentHealth, 0);
    // The revive let the clock go; the offer holds it again until it is answered.
    EXPECT_TRUE(IsPaused());
    // The offer has come through the fall complete. The order of the items is left open.
    EXPECT_THAT(LevelUpModel().UpgradeItemData,
                UnorderedElementsAre(Ability("ice_lance"), Ability("bonebreaker"), Ability("fever")));
    LevelUpModel().SelectItem(Ability("fever"));
    RunFrames(2);
    EXPECT_THAT(Granted, ElementsAre("fever"));
    EXPECT_EQ(Finished, 1);
}

TEST_F(AFall, ThatEndsTheRunDropsItsLevelUpAndShowsTheResults) {
    FallWithALevelUp();
    // The revive is not pressed this time, so the run ends by itself and the results appear.
    RunUntil([this] { return ResultsShown == 1; });
    EXPECT_EQ(LevelUpsShown, 0);

    // Nothing brings it back over the results: not a hero whose health comes back, nor an offer that comes later.
    Hero().Get<HealthComponent>().CurrentHealth = 50;
    // A later offer meets the same answer as the one that waited: it is neither shown nor ended,
    // so its callback stays silent.
    Publish(LevelUp({"mercy"}));
    RunSeconds(1);
    EXPECT_EQ(std::pair(LevelUpsShown, Finished), std::pair(0, 0));
}

} // namespace
} // namespace dravelund
