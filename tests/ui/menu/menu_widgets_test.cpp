#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "support/ui_test.h"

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

} // namespace
} // namespace dravelund
