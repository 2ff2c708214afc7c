#include "core/utils/instantiator.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/mind_service.h"
#include "meta/hero/thought_generator.h"
#include "meta/startup/game_startup_service.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "ui/run/hero_narrative_thought_label.h"

namespace dravelund {
namespace {

using LoadingThought = UiTest;

// The thought fades out over its second, and to its end though the loading screen switches it off meanwhile.
TEST_F(LoadingThought, FadesOutOverASecondEvenOnceSwitchedOff) {
    Show(R"(
  Thought:
    components: [CanvasGroup, Label, HeroNarrativeThoughtLabel: {label: ., canvasGroup: .}])");
    auto& group = At<CanvasGroup>("Thought");
    group.SetAlpha(1);
    At<HeroNarrativeThoughtLabel>("Thought").Hide();
    RunSeconds(0.5);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.05f);
    group.GetObject().SetActive(false);
    RunSeconds(0.6);
    EXPECT_EQ(group.Alpha(), 0);
}

using LoadingThoughtOfTheHero = GameTest;

// Neither fade stops the other: a thought shown while the last one fades out goes on fading out with it.
TEST_F(LoadingThoughtOfTheHero, AShowLeavesAFadeOutRunningToItsEnd) {
    WriteContent("thought", "components: [CanvasGroup, Label, HeroNarrativeThoughtLabel: {label: ., canvasGroup: .}]");
    Launch();
    const IInstantiator& services = Instantiator::Instance();
    HeroMind& mind = services.Resolve<IMindService>().GetHeroMind(*services.Resolve<IGameStartupService>().Hero());
    mind.Inventory.AddThought(mind.ThoughtGenerator.GenerateNewThought(
        {ThoughtColor::Red, ThoughtType::Thought, ThoughtRarity::Common, 1}, mind));
    const Ref<GameObject> shown = Instantiate(LoadTemplate("thought"));
    auto& group = *shown->GetComponent<CanvasGroup>();
    auto& thought = *shown->GetComponent<HeroNarrativeThoughtLabel>();
    group.SetAlpha(1);
    thought.Hide();
    RunSeconds(0.5);
    thought.Show();
    RunSeconds(0.3);
    EXPECT_GT(group.Alpha(), 0.5f) << "the later fade in shows over the fade out";
    RunSeconds(0.4);
    EXPECT_EQ(group.Alpha(), 0) << "and the fade out, left running, ends it";
}

} // namespace
} // namespace dravelund
