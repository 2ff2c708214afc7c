#include "engine/render/screen.h"
#include "kit/view/screen_cover.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using ScreenCoverTest = AppTest;

// Several readers ask each frame, and the HUD's walk is dear: the cover is worked out at the first asking of a frame,
// yet it follows the interface into the next frame and to another size of the screen, and ends with its provider.
TEST_F(ScreenCoverTest, IsWorkedOutOnceAFrameAndFollowsTheInterface) {
    int walks = 0;
    std::vector<Rect> panels{{0, 0, 10, 10}};
    auto hud = std::make_unique<Owner>();
    ScreenCover::Provide(
        hud.get(),
        [&] {
            ++walks;
            return panels;
        },
        [] { return std::vector<Rect>{{50, 0, 5, 5}}; });
    const Rect corner{8, 8, 4, 4};
    EXPECT_TRUE(ScreenCover::Covers(corner));
    EXPECT_EQ(ScreenCover::Rects(), panels);
    EXPECT_EQ(walks, 1) << "once for the frame";

    panels = {{20, 20, 10, 10}};
    RunFrames();
    EXPECT_FALSE(ScreenCover::Covers(corner)) << "the next frame";
    EXPECT_EQ(ScreenCover::Rects(), panels);

    panels.clear();
    Screen::SetWindowSize(Screen::Size() + Vec2i(0, 100));
    EXPECT_TRUE(ScreenCover::Rects().empty()) << "another size of the screen";
    EXPECT_EQ(ScreenCover::Sticks(), (std::vector<Rect>{{50, 0, 5, 5}}));
    EXPECT_EQ(walks, 3);

    panels = {{0, 0, 10, 10}};
    hud.reset();
    RunFrames();
    EXPECT_TRUE(ScreenCover::Rects().empty() && ScreenCover::Sticks().empty()) << "the provider gone";
    EXPECT_FALSE(ScreenCover::Covers(corner));
}

} // namespace
} // namespace dravelund
