/*
 * Shows the run's results page from its content and drives its widgets by their paths in the
 * scene: the stage row, the tabs, the sliding strip of screens and the lists of achievements,
 * abilities and artefacts. A test calls a widget's setup, lets frames or seconds pass where
 * something moves or lays itself out, and then reads the resulting objects, sprites and positions.
 * Two further fixtures show single pieces of content: the artefact card at two widths, whose texts
 * must fit in both languages, and the particle burst that flies to a target.
 */
#include "engine/content/content.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "ledger/achievements/achievement_notifications.h"
#include "shell/localisation/localized_text.h"
#include "support/test_languages.h"
#include "support/ui_test.h"
#include "ui/run/game_end/ui_particle_with_target.h"
#include "ui/run/results/result_detail_screens.h"

namespace dravelund {
namespace {

using testing::ElementsAre;

class ResultDetails : public UiTest {
protected:
    // The page is shown under the name Details, which is the prefix that Part puts before its
    // paths. Tap and At take the full path instead.
    ResultDetails() { Show("Details: {like: ui/run/results/details/details}"); }

    template <class T>
    T& Part(std::string_view path) {
        return At<T>(std::string("Details/") + std::string(path));
    }
    // Reads the page rather than the numbers given to Setup: a stage counts as done when the
    // Complete image in its cell is enabled. The order is that of Parts().
    std::vector<bool> StageStates() {
        std::vector<bool> states;
        for (const Ref<GuiStageProgressPart>& part : Part<GuiStageProgress>("View/Strip/Stats").Parts())
            states.push_back(part->GetObject().Find("Complete")->GetComponent<engine::Image>()->Enabled());
        return states;
    }
};

TEST(UsageTime, ShowsMinutesInFull) {
    // Minutes never roll over into hours: 3725 seconds are 62 * 60 + 5, so 62:05. Both halves are
    // padded to two digits, and the minutes take a third digit when they need it, as 6000 / 60 =
    // 100 does.
    EXPECT_EQ(UsageTimeText(3725), "62:05");
    EXPECT_EQ(UsageTimeText(59), "00:59");
    EXPECT_EQ(UsageTimeText(6000), "100:00");
}

TEST_F(ResultDetails, TheStageRowHasACellForEachStageAndTheLabelOnlyWhenAllAreDone) {
    auto& progress = Part<GuiStageProgress>("View/Strip/Stats");
    // The total comes first and the number done second: 3 and 2 light two cells of three.
    progress.Setup(3, 2);
    EXPECT_THAT(StageStates(), ElementsAre(true, true, false));
    // This Complete is the label of the whole row, looked up from the row itself; StageStates
    // reads the one inside each cell.
    EXPECT_FALSE(progress.GetObject().Find("Complete")->ActiveSelf());

    // The same row is set up again, so a single state here also proves that the three earlier
    // cells are no longer among its parts.
    progress.Setup(1, 1);
    EXPECT_THAT(StageStates(), ElementsAre(true));
    EXPECT_TRUE(progress.GetObject().Find("Complete")->ActiveSelf());
}

TEST_F(ResultDetails, ATabLightsItselfAndRaisesOnlyItsOwnEvent) {
    auto& tabs = Part<GuiGameResultsScreenButtons>("Tabs");
    tabs.Setup();
    std::vector<std::string> raised;
    // Both events are recorded before the wait and the tap, so one raised without a tap, or by the
    // wrong tab, would show up in the list as well.
    tabs.OnSelectGameStatsEvent.Subscribe(this, [&raised] { raised.push_back("stats"); });
    tabs.OnSelectAbilitiesStatsEvent.Subscribe(this, [&raised] { raised.push_back("abilities"); });
    RunSeconds(0.5);
    Tap("Details/Tabs/Row/Abilities");
    EXPECT_THAT(raised, ElementsAre("abilities"));
    const auto sprite = [this](std::string_view tab) {
        return Part<engine::Image>(std::string("Tabs/Row/") + std::string(tab)).GetSprite()->Address();
    };
    // The chosen tab wears the raised button and the other the sunk one, so a tap has to change
    // the look of both.
    EXPECT_EQ(sprite("Abilities"), "art/ui/kit/button");
    EXPECT_EQ(sprite("Stats"), "art/ui/kit/sunk");
}

TEST_F(ResultDetails, AForcedScreenStandsInViewAtOnceAndASlideUnderWayDoesNotCarryItOff) {
    auto& strip = Part<GuiScreensController>("View");
    // A screen's place relative to the marker Here: x is 0 when the screen stands in view.
    const auto offset = [this](std::string_view screen) {
        return Part<RectTransform>(std::string("View/Strip/") + std::string(screen)).Position() -
               Part<RectTransform>("View/Here").Position();
    };
    // Taken before anything moves, to show at the end that the strip travels sideways only.
    const float height = offset("Abilities").y;
    // Starts a slide to another screen and cuts it short after 0.1 seconds. Screen 1 is Abilities.
    strip.ShowScreen(3);
    RunSeconds(0.1);
    strip.ForceShowScreen(1);
    EXPECT_NEAR(offset("Abilities").x, 0, 0.01);
    // Long enough for a slide that was not stopped to carry the screen away from the marker.
    RunSeconds(0.5);
    EXPECT_NEAR(offset("Abilities").x, 0, 0.01);
    EXPECT_FLOAT_EQ(offset("Abilities").y, height);
}

TEST_F(ResultDetails, TheAchievementListMakesARowForEachKindItKnows) {
    auto& list = Part<GuiAchievementsScreen>("View/Strip/Achievements");
    const auto icon = Content::Load<Sprite>("art/icons/common/skull");
    // Three records but two rows: the kill and the hero level get one each, and the meta upgrade
    // gets none.
    list.CreateCompletedAchievements({std::make_shared<KillEnemyAchievementNotification>(LocalizationKey("a"), icon),
                                      std::make_shared<MetaUpgradeAchievementNotification>(LocalizationKey("b")),
                                      std::make_shared<HeroLevelAchievementNotification>(LocalizationKey("c"))});
    const GameObject& rows = *list.GetObject().Find("List/Content");
    // Stops the test on a wrong count, since the next line reads the first row.
    ASSERT_EQ(rows.ChildCount(), 2);
    EXPECT_EQ(rows.Child(0).Find("Icon")->GetComponent<engine::Image>()->GetSprite(), icon);
    // Two rows of 130, the spacing between three records and the padding above and below.
    EXPECT_FLOAT_EQ(At<RectTransform>("Details/View/Strip/Achievements/List/Content").SizeDelta().y,
                    2 * 130 + 2 * 16 + 2 * 20);
}

// Each list says so when it comes out empty, judged by the rows it made, and keeps quiet once it has one.
TEST_F(ResultDetails, AnEmptyListSaysSoInItsPlace) {
    const auto empty = [this](std::string_view screen) {
        return Part<Transform>(std::string("View/Strip/") + std::string(screen))
            .GetObject()
            .Find("Empty")
            ->ActiveSelf();
    };
    // The list is handed a record here, yet a meta upgrade makes no row, so it still has to say
    // that it is empty.
    auto& achievements = Part<GuiAchievementsScreen>("View/Strip/Achievements");
    achievements.CreateCompletedAchievements(
        {std::make_shared<MetaUpgradeAchievementNotification>(LocalizationKey("a"))});
    EXPECT_TRUE(empty("Achievements"));
    achievements.CreateCompletedAchievements(
        {std::make_shared<HeroLevelAchievementNotification>(LocalizationKey("b"))});
    EXPECT_FALSE(empty("Achievements"));

    auto& abilities = Part<GuiAbilitiesScreen>("View/Strip/Abilities");
    OrderedMap<std::string, AbilityUsageComponent> usages;
    // An ability that was owned for 30 seconds but dealt no damage makes no row; the 40 damage
    // added below earns it one.
    usages["hare"] = {.OwnedTime = 30, .AbilityData = Content::Load<AbilityData>("abilities/hare/level1")};
    abilities.DisplayAbilityUsageStatistics(usages);
    EXPECT_TRUE(empty("Abilities"));
    usages["hare"].TotalDamageDealt = 40;
    abilities.DisplayAbilityUsageStatistics(usages);
    EXPECT_FALSE(empty("Abilities"));

    auto& artefacts = Part<GuiArtefactsScreen>("View/Strip/Artefacts");
    artefacts.Setup({});
    EXPECT_TRUE(empty("Artefacts"));
    artefacts.Setup({Content::Load<ArtefactData>("artefacts/glass_eye/level1")});
    EXPECT_FALSE(empty("Artefacts"));
}

TEST_F(ResultDetails, AnArtefactCardKeepsThePoseItWasMadeInAndItsOwnScaleUnderItsRoot) {
    auto& cards = Part<Transform>("View/Strip/Artefacts/Cards");
    // The root is turned a quarter and doubled before Setup, so a card that simply inherited the
    // turn would stand at Pi / 2 instead of 0. The scale is checked locally: the card keeps 1 of
    // its own and still grows with its root.
    cards.SetLocalAngle(Pi / 2);
    cards.SetLocalScale(2);
    Part<GuiArtefactsScreen>("View/Strip/Artefacts").Setup({Content::Load<ArtefactData>("artefacts/glass_eye/level1")});

    ASSERT_EQ(cards.GetObject().ChildCount(), 1);
    const Transform& card = cards.GetObject().Child(0).GetTransform();
    EXPECT_NEAR(card.Angle(), 0, 1e-4f) << "the card took its root's turn";
    EXPECT_EQ(card.LocalScale(), Vec3(1));
}

class ResultArtefactCards : public UiTest {
protected:
    // Both tests wait for Initialize before they choose a language.
    TestLanguages Languages;
};

// Whatever artefact a run kept, its name reads on the results page at the smallest size or larger, on the card's
// upright and wide widths, in either language.
TEST_F(ResultArtefactCards, EveryArtefactsNameReadsUprightAndWideInEitherLanguage) {
    constexpr float SmallestText = 36;
    // The same card twice: Upright at the size its content gives, Wide with that size overridden.
    Show(R"({Upright: {like: ui/run/results/artefact}, Wide: {like: ui/run/results/artefact, size: [380, 86]}})");
    Await(Languages.Initialize());
    // Goes through the content itself, so a new artefact is tested without being listed here; the
    // cast passes over other kinds of asset under the same prefix. The list holds plain pointers,
    // so the assets must stay loaded until the loops end.
    std::vector<const ArtefactData*> artefacts;
    for (const std::string& address : Content::Addresses())
        if (address.starts_with("artefacts/"))
            if (const auto* artefact = dynamic_cast<const ArtefactData*>(&Content::LoadAny(address)))
                artefacts.push_back(artefact);
    // With no artefacts found, the loops below would pass without checking a single name.
    ASSERT_GT(artefacts.size(), 10u);
    for (const char* language : {"en", "es"}) {
        Languages.Choose(language);
        for (const ArtefactData* artefact : artefacts)
            for (const char* card : {"Upright/Face/Name", "Wide/Face/Name"}) {
                Label& name = At<Label>(card);
                // The name is fetched after the language is chosen and set anew for each card; the
                // frames that follow let the label settle before it is measured.
                name.SetText(artefact->ItemDescription().GetItemName());
                RunFrames();
                // Both conditions are needed: a name may fit only by shrinking below the smallest
                // size, or keep its size and overflow.
                EXPECT_TRUE(name.FontSize() >= SmallestText && !name.Overflows())
                    << language << " " << card << ", " << name.FontSize() << ": " << name.PlainText();
            }
    }
}

// An artefact's level keeps clear of its card's right edge and of its name, on the card's upright and wide widths, in
// either language, whatever the level.
TEST_F(ResultArtefactCards, ALevelKeepsClearOfItsCardsEdge) {
    constexpr float Margin = 16;
    Show(R"({Upright: {like: ui/run/results/artefact}, Wide: {like: ui/run/results/artefact, size: [380, 86]}})");
    Await(Languages.Initialize());
    for (const char* language : {"en", "es"}) {
        Languages.Choose(language);
        for (const char* card : {"Upright", "Wide"})
            for (int level = 1; level <= 5; ++level) {
                Label& shown = At<Label>(std::string(card) + "/Face/Level");
                // Only the number is passed in, so the words around it come from the chosen
                // language and their width differs with it.
                shown.GetComponent<LocalizedTextWithParameters>()->SetParameters(level);
                RunFrames();
                // The level is measured by what is drawn, not by its label's box, which may be
                // wider. A level that draws nothing has no bounds, and value() then fails the
                // test.
                const Rect face = BoundsOf(std::string(card) + "/Face"), ink = shown.DrawnBounds().value();
                const Rect name = BoundsOf(std::string(card) + "/Face/Name");
                // With the face's right edge at 380, the ink may reach 364 at most.
                EXPECT_GE(face.Max().x - ink.Max().x, Margin) << language << " " << card << ": " << shown.PlainText();
                EXPECT_GE(ink.X, name.Max().x) << language << " " << card << ": " << shown.PlainText();
            }
    }
}

class ParticlesToTarget : public UiTest {};

TEST_F(ParticlesToTarget, EachEmittedParticleReachesTheNewTargetOnce) {
    Show("{Burst: {like: ui/widgets/particles_to_target}, Gold: {anchor: top-right, size: 100}}");
    auto& burst = At<UiParticleWithTarget>("Burst");
    int arrivals = 0;
    burst.OnAttractedEvent().Subscribe(this, [&arrivals] { ++arrivals; });
    burst.SetTargetParent(At<RectTransform>("Gold"));
    // An empty burst must bring no arrivals. The counter is not reset afterwards, so the 12 at the
    // end is the total of both bursts, and a particle reported twice would push it higher.
    burst.Emit(0);
    RunSeconds(2);
    EXPECT_EQ(arrivals, 0);
    burst.Emit(12);
    RunSeconds(2);
    EXPECT_EQ(arrivals, 12);
}

} // namespace
} // namespace dravelund
