#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "support/ui_test.h"
#include "ui/menu/widgets/currency_views.h"

namespace dravelund {
namespace {

using MenuWidgets = UiTest;

TEST_F(MenuWidgets, AnEdgeShadeShowsWhileARowHasMoreToScrollToAndClearsAtItsEnd) {
    Show(R"(
  Row:
    size: [500, 100]
    components: [ScrollEdgeFade: {scrollRect: Days, end: Fade}]
    children:
      Days:
        like: ui/kit/scroll_row
        anchor: stretch
        children:
          Content:
            children:
              First: {size: [300, 100], components: [LayoutElement: {preferred: [300, 100]}]}
              Second: {size: [300, 100], components: [LayoutElement: {preferred: [300, 100]}]}
      Fade: {anchor: right-stretch, size: [100, 0], components: [Image]})");
    const auto shade = [&](float scrolled) {
        At<ScrollRect>("Row/Days").SetNormalizedPosition(Horizontal, scrolled);
        RunFrames(2);
        return At<Image>("Row/Fade").GetColor().A;
    };
    EXPECT_FLOAT_EQ(shade(0), 1);
    EXPECT_NEAR(shade(0.95f), 0.4f, 0.01f);
    EXPECT_FLOAT_EQ(shade(1), 0);
    EXPECT_FLOAT_EQ(shade(0), 1);

    // A row that all fits has no more to show.
    At("Row/Days/Content/Second").GetObject().SetActive(false);
    EXPECT_FLOAT_EQ(shade(0), 0);
}

// The kit's column shades whichever of its ends has rows beyond it, at its top while it is scrolled down, and neither
// while all its rows fit.
TEST_F(MenuWidgets, AColumnShadesEachEndThatHasMoreBeyondIt) {
    Show(R"(
  List:
    like: ui/kit/scroll_list
    size: [400, 500]
    children:
      Content:
        children:
          First: {components: [LayoutElement: {preferred: [400, 300]}]}
          Second: {components: [LayoutElement: {preferred: [400, 300]}]}
          Third: {components: [LayoutElement: {preferred: [400, 300]}]})");
    const auto shades = [&](float scrolled) {
        At<ScrollRect>("List").SetNormalizedPosition(Vertical, scrolled);
        RunFrames(2);
        const auto& fade = At<ScrollEdgeFade>("List");
        EXPECT_EQ(fade.Shows(false), At<Image>("List/StartShade").GetColor().A > 0.05f);
        EXPECT_EQ(fade.Shows(true), At<Image>("List/EndShade").GetColor().A > 0.05f);
        return std::pair(At<Image>("List/StartShade").GetColor().A, At<Image>("List/EndShade").GetColor().A);
    };
    const std::vector<std::pair<float, std::pair<float, float>>> cases{
        {1, {0, 1}}, {0.5f, {1, 1}}, {0, {1, 0}}, {0.02f, {1, 0.16f}}};
    for (const auto& [scrolled, expected] : cases) {
        const auto [top, bottom] = shades(scrolled);
        EXPECT_NEAR(top, expected.first, 0.01f) << scrolled;
        EXPECT_NEAR(bottom, expected.second, 0.01f) << scrolled;
    }

    At("List/Content/Third").GetObject().SetActive(false);
    At("List/Content/Second").GetObject().SetActive(false);
    EXPECT_EQ(shades(1), std::pair(0.0f, 0.0f));
}

// A time span writes the hours of its day, its minutes and seconds into the label's format; showing the view is its
// owner's choice.
TEST_F(MenuWidgets, ATimeSpanWritesItsClockAndLeavesTheViewAsItWas) {
    Show(R"(
  Time:
    active: false
    components: [TimeSpanView: {label: Label, format: "Time {0}"}]
    children:
      Label: {components: [Label]})");
    At<TimeSpanView>("Time").Setup(TimeSpan::FromSeconds(25 * 3600 + 3 * 60 + 4));
    EXPECT_EQ(At<Label>("Time/Label").Text(), "Time 01:03:04");
    EXPECT_FALSE(At("Time").GetObject().ActiveSelf());
}

} // namespace
} // namespace dravelund
