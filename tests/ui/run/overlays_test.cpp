#include "engine/ui/canvas_group.h"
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

} // namespace
} // namespace dravelund
