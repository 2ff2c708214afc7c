/*
 * Tests small menu parts, most of them shown from a few lines of inline YAML, by calling their
 * methods and reading back what the scene then shows: active objects, colours, label texts and
 * material values. The last two tests show nothing. They write content that breaks a rule beside
 * content that keeps it, run validation, and expect one problem naming the right line.
 */
#include "engine/content/content.h"
#include "engine/content/palette.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"
#include "ui/menu/chronology/chronology_panels.h"
#include "ui/menu/diseases/disease_cards.h"
#include "ui/menu/events/game_events_view.h"
#include "ui/menu/story/story_progress_popup_view.h"
#include "ui/menu/upgrade/upgrade_screen_mobile_view.h"

namespace dravelund {
namespace {

using testing::HasSubstr;

// Small parts of the menu's screens that their screens drive or that a template binds, each as authored alone.
using ScreenParts = UiTest;

TEST_F(ScreenParts, AnAdUpgradeButtonShowsItsChargesOrItsFreeUpgradeOrNeither) {
    Show(R"(
  Ad:
    components:
      - Image: {}
      - Button: {}
      - AdUpgradeButton: {activeColor: gold, inactiveColor: ash, chargesView: Charges, freeUpgradeView: Free,
                          chargesCounter: Charges/Count, button: ., image: .}
    children:
      Charges: {active: false, children: {Count: {like: ui/kit/text}}}
      Free: {active: false})");
    const AdUpgradeButton& button = At<AdUpgradeButton>("Ad");
    // One row for each look: the method to call, whether the charges and the free upgrade should
    // then show, and the palette colour the image should take.
    const struct {
        void (AdUpgradeButton::*show)() const;
        bool charges, free;
        const char* color;
    } looks[] = {{&AdUpgradeButton::ShowChargesView, true, false, "gold"},
                 {&AdUpgradeButton::ShowFreeUpgradeView, false, true, "gold"},
                 {&AdUpgradeButton::DisableViews, false, false, "ash"}};
    // The looks are applied to the same button one after another, so each must also undo the one
    // before: the free look has to hide the charges, and the last has to hide the free upgrade.
    for (const auto& [show, charges, free, color] : looks) {
        (button.*show)();
        EXPECT_EQ(At("Ad/Charges").GetObject().ActiveSelf(), charges) << color;
        EXPECT_EQ(At("Ad/Free").GetObject().ActiveSelf(), free) << color;
        EXPECT_EQ(At<Image>("Ad").GetColor(), *Palette::Find(color));
    }
    // The count is written although DisableViews has just hidden the charges above it, so the
    // label is right before it is next shown.
    button.UpdateCounter(2, 5);
    EXPECT_EQ(At<Label>("Ad/Charges/Count").Text(), "2 / 5");
}

TEST_F(ScreenParts, TheEndlessEventsPlayButtonIsForcedActiveOrInactiveWithItsMask) {
    Show(R"(
  Play:
    components:
      - Image: {}
      - Button: {}
      - InfinityGamePlayButton: {button: ., mask: Mask, defaultView: Plain, adView: Ad}
    children:
      Plain: {}
      Ad: {active: false}
      Mask: {active: false, components: [Image: {}]})");
    const InfinityGamePlayButton& play = At<InfinityGamePlayButton>("Play");
    // Counts the button's own play event and not the taps, so the same tap adds nothing while the
    // button is inactive and one once it is active.
    int presses = 0;
    At<InfinityGamePlayButton>("Play").OnPlayButtonClickEvent.Subscribe(this, [&] { ++presses; });
    play.ForceSetInactiveView();
    EXPECT_FALSE(At<Button>("Play").Interactable());
    EXPECT_TRUE(At("Play/Mask").GetObject().ActiveSelf());
    Tap("Play");
    EXPECT_EQ(presses, 0) << "an inactive play button was pressed";
    play.ForceSetActiveView();
    EXPECT_TRUE(At<Button>("Play").Interactable());
    EXPECT_FALSE(At("Play/Mask").GetObject().ActiveSelf());
    Tap("Play");
    EXPECT_EQ(presses, 1);
    // Forcing the activity touches the button and its mask only; the choice between the plain and
    // the ad look stays as authored.
    EXPECT_TRUE(At("Play/Plain").GetObject().ActiveSelf()) << "the activity changed the look";
}

// The god rays of a story stage are its lit image: a reward ready to be taken.
TEST_F(ScreenParts, AStoryStagesGodRaysAreItsLitImage) {
    Show("  Stage: {like: ui/menu/story/_stage}");
    StageProgressPartView& stage = At<StageProgressPartView>("Stage");
    stage.Setup(1, true, false);
    // The stage must start unlit, or the check after SetGodRays(true) would pass without the call
    // doing anything.
    ASSERT_FALSE(At<Graphic>("Stage/Lit").Enabled());
    stage.SetGodRays(true);
    EXPECT_TRUE(At<Graphic>("Stage/Lit").Enabled());
    // The lit and the dark image take turns, so both are checked each way; otherwise a stage could
    // draw the two together or neither.
    EXPECT_FALSE(At<Graphic>("Stage/Dark").Enabled());
    stage.SetGodRays(false);
    EXPECT_FALSE(At<Graphic>("Stage/Lit").Enabled());
    EXPECT_TRUE(At<Graphic>("Stage/Dark").Enabled());
}

TEST_F(ScreenParts, ADissolvingDiseaseCardBurnsEveryPictureAndFadesItsName) {
    // Back adds only the controller here, so the image it dissolves is the one the card template
    // gives it, while Icon is given its dissolve material in place.
    Show(R"(
  Card:
    like: ui/menu/diseases/_card
    components: [GetDiseaseView: {dissolveShaderControllers: [Face/Icon, Face/Back]}]
    children:
      Face:
        children:
          Icon: {components: [Image: {material: {shader: dissolve}}, DissolveShaderController: {graphic: .}]}
          Back: {components: [DissolveShaderController: {graphic: .}]})");
    const GetDiseaseView& card = At<GetDiseaseView>("Card");
    card.SetDissolve(0.25f);
    for (const char* picture : {"Card/Face/Icon", "Card/Face/Back"})
        EXPECT_FLOAT_EQ(At<Image>(picture).OwnMaterial().GetFloat("_DissolveAmount"), 0.25f) << picture;
    // The name fades as the pictures burn, its alpha being one minus the amount: 0.25 leaves 0.75,
    // and 1 leaves nothing.
    EXPECT_FLOAT_EQ(At<Label>("Card/Face/Name").GetColor().A, 0.75f);
    card.SetDissolve(1);
    EXPECT_FLOAT_EQ(At<Label>("Card/Face/Name").GetColor().A, 0);
}

// Validation holds every ambition of the chronology to its three stages.
using AmbitionPanels = AppTest;

TEST_F(AmbitionPanels, AnAmbitionWithoutItsThreeStagesIsRefused) {
    WriteContent("ambitions", R"(
whole: {like: ui/menu/chronology/_ambition}
short: {like: ui/menu/chronology/_ambition, components: [ChronologyAmbitionPanel: {stages: [Stages/First, Stages/Second]}]}
)");
    std::vector<std::string> problems = Content::Validate();
    // Validation covers other content too, so only the problems of the file written here are kept.
    std::erase_if(problems, [](const std::string& problem) { return !problem.starts_with("ambitions"); });
    EXPECT_THAT(problems, testing::ElementsAre(testing::AllOf(HasSubstr(":3:"), HasSubstr("three stages"))));
}

// An eye whose every sequence is empty would choose among them for ever within one frame.
using EyeContent = AppTest;

TEST_F(EyeContent, AnEyeWithNoStepToPlayIsRefused) {
    WriteContent("eyes", R"(
idle: {like: ui/menu/offers/_eye, components: [EyeOfTrueSightAnimation: {sequences: [{name: blink, sequence: []}]}]}
still:
  like: ui/menu/offers/_eye
  components: [EyeOfTrueSightAnimation: {idleSequence: {name: stare, sequence: []}, sequences: [{name: blink, sequence: []}]}]
)");
    std::vector<std::string> problems = Content::Validate();
    std::erase_if(problems, [](const std::string& problem) { return !problem.starts_with("eyes"); });
    EXPECT_THAT(problems, testing::ElementsAre(testing::AllOf(HasSubstr(":5:"), HasSubstr("at least one step"))));
}

} // namespace
} // namespace dravelund
