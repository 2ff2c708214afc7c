/*
 * Lays out rectangles from authored keys, then changes a size, a text or a child's activity and
 * checks the bounds that result. Groups and fitters settle during a frame, so the tests call
 * RunFrames, or Layout::ForceRebuild, between such a change and its check. Unless a test resizes
 * the window, it matches the reference size of 1080 by 1920, so that canvas units and screen
 * pixels agree.
 */
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"

namespace dravelund {
namespace {

using Layouts = UiTest;

TEST_F(Layouts, KeysPlaceARectangleAndItsCopyAlike) {
    // Four margins run left, bottom, right, top. In the top-stretch case the width is 1080 - 10 -
    // 70 = 1000, the authored 999 being ignored, and the lower edge is at 1920 - 20 - 100 = 1800.
    const std::pair<const char*, Rect> cases[] = {
        {"{}", {0, 0, 1080, 1920}},
        {"{size: [200, 100]}", {440, 910, 200, 100}},
        {"{anchor: bottom, size: [200, 100], margin: 30}", {440, 30, 200, 100}},
        {"{anchor: top-right, size: 100, margin: [10, 20], position: [-5, 0]}", {965, 1800, 100, 100}},
        {"{anchor: top-stretch, size: [999, 100], margin: [10, 0, 70, 20]}", {10, 1800, 1000, 100}},
        {"{margin: {top: 120}, pivot: top-left}", {0, 0, 1080, 1800}},
        {"{anchor: [0.25, 0.5], size: 100}", {220, 910, 100, 100}},
        {"{anchor: [0.5, 0, 1, 0.5]}", {540, 0, 540, 960}},
    };
    for (const auto& [keys, expected] : cases) {
        GameObject& canvas = Show(Format("Box: {0}", keys));
        EXPECT_EQ(BoundsOf("Box"), expected) << keys;
        // Moved by hand first, so a copy made from the authored keys alone would be 7 off.
        At("Box").SetAnchoredPosition(At("Box").AnchoredPosition() + Vec2(7, 0));
        EXPECT_EQ(Instantiate(Ref(At("Box")), canvas)->WorldBounds(), BoundsOf("Box")) << keys;
    }
    EXPECT_THAT(ErrorOf([&] { Show("Box: {anchor: middle}"); }), testing::HasSubstr("middle is none of: center"));
}

TEST_F(Layouts, TheReferenceSizeFitsEveryScreenAndWorldUnitsArePixels) {
    const RectTransform& canvas = *Show("Box: {anchor: top-right, size: 100}").GetComponent<RectTransform>();
    // These screens all come out at two units a pixel. The reference turns with a wide screen, and
    // where the shape differs the canvas gains length instead of being cut: 720 by 960 gives 1440
    // units across, not 1080.
    const std::pair<Vec2i, Vec2> cases[] = {{{540, 960}, {1080, 1920}},
                                            {{960, 540}, {1920, 1080}},
                                            {{540, 1260}, {1080, 2520}},
                                            {{720, 960}, {1440, 1920}}};
    for (const auto& [screen, units] : cases) {
        Screen::SetWindowSize(screen);
        RunFrames();
        EXPECT_EQ(canvas.Size(), units);
        EXPECT_EQ(BoundsOf("Box"), Rect::Between(screen - 50, screen));
    }
    // The anchor key has also put the pivot in the top right corner, so that is the corner placed
    // here.
    At("Box").SetPosition2D({200, 300});
    EXPECT_EQ(BoundsOf("Box").Max(), Vec2(200, 300));
}

TEST_F(Layouts, ARowKeepsOwnSizesAndSharesTheRestAgainWhenAChildGoes) {
    Show(
        R"(Row: {anchor: bottom-left, size: [1000, 200], components: [HorizontalLayoutGroup: {spacing: 20, padding: 10}],
        children: {Fixed: {size: [100, 80]}, One: {}, Three: {components: [LayoutElement: {flexible: 3}]},
                   Free: {size: 10, components: [LayoutElement: {ignore: true}]}}})");
    EXPECT_EQ(BoundsOf("Row/Fixed"), (Rect{10, 60, 100, 80}));
    // Padding takes 20, two gaps 40 and Fixed 100 of the 1000, leaving 840 to share 1 to 3: 210
    // and 630.
    EXPECT_EQ(BoundsOf("Row/One"), (Rect{130, 10, 210, 180}));
    EXPECT_EQ(BoundsOf("Row/Three"), (Rect{360, 10, 630, 180}));
    EXPECT_EQ(BoundsOf("Row/Free"), (Rect{495, 95, 10, 10}));

    // Puts One out of place on purpose, to see the row set it again.
    At("Row/One").SetAnchoredPosition({});
    At("Row/Three").GetObject().SetActive(false);
    RunFrames();
    // With one gap left, 1000 - 20 - 20 - 100 = 860 all goes to One.
    EXPECT_EQ(BoundsOf("Row/One"), (Rect{130, 10, 860, 180}));
}

TEST_F(Layouts, AGridWrapsToItsWidthAndGrowsWithItsCells) {
    Show(R"(Grid: {anchor: top-left, size: [340, 0], children: {A: {}, B: {}, C: {}, D: {}}, components: [
        GridLayoutGroup: {cellSize: 100, spacing: 20, align: top-left}, ContentSizeFitter: {vertical: PreferredSize}]})");
    // Three cells and two gaps fill 340 exactly, so D starts a second row, at 1920 - 120 - 100 =
    // 1700.
    EXPECT_EQ(BoundsOf("Grid/C"), (Rect{240, 1820, 100, 100}));
    EXPECT_EQ(BoundsOf("Grid/D"), (Rect{0, 1700, 100, 100}));
    EXPECT_EQ(At("Grid").Height(), 220);

    At("Grid").SetSize(Horizontal, 100);
    Layout::ForceRebuild(At("Grid"));
    // Now one column of four cells: 4 * 100 + 3 * 20.
    EXPECT_EQ(At("Grid").Height(), 460);
}

// A grid drawn at half its size takes half the column's room, and gives it back as its rows go.
TEST_F(Layouts, AScaledGridTakesTheRoomItIsDrawnAt) {
    Show(R"(Column: {anchor: top-left, size: [400, 0], children: {
        Frame: {components: [ScaledContentGroup], children: {Cards: {anchor: top-left, size: [600, 600], scale: 0.5,
            children: {A: {}, B: {}, C: {}},
            components: [GridLayoutGroup: {cellSize: 100, constraint: FixedColumnCount, constraintCount: 2}]}}},
        After: {size: [0, 50]}},
        components: [VerticalLayoutGroup, ContentSizeFitter: {vertical: PreferredSize}]})");
    // Three cards in two columns make two rows, 200 high and drawn at half that; the authored
    // height of 600 does not count.
    EXPECT_EQ(At("Column/Frame").Height(), 100);
    EXPECT_EQ(At("Column").Height(), 150);

    At("Column/Frame/Cards/C").GetObject().SetActive(false);
    RunFrames();
    EXPECT_EQ(At("Column/Frame").Height(), 50);
    EXPECT_EQ(At("Column").Height(), 100);
}

TEST_F(Layouts, AnAspectFitterFollowsItsParent) {
    Show(R"(Box: {size: 400, children: {In: {components: [AspectRatioFitter: {ratio: 2}]},
        Over: {components: [AspectRatioFitter: {ratio: 2, mode: EnvelopeParent}]}}})");
    // At a ratio of 2 the default mode stays inside the parent, while EnvelopeParent covers it and
    // runs over the sides.
    EXPECT_EQ(At("Box/In").Size(), Vec2(400, 200));
    EXPECT_EQ(At("Box/Over").Size(), Vec2(800, 400));
    At("Box").SetSize({400, 100});
    RunFrames();
    EXPECT_EQ(At("Box/In").Size(), Vec2(200, 100));
    EXPECT_EQ(At("Box/Over").Size(), Vec2(400, 200));
}

TEST_F(Layouts, NestedGroupsFollowALabelInOneFrameAndThenDoNoWork) {
    Show(R"(List: {size: [300, 0], components: [VerticalLayoutGroup, ContentSizeFitter: {vertical: PreferredSize}],
        children: {Row: {components: [HorizontalLayoutGroup],
                         children: {Icon: {size: 30}, Text: {components: [Label: {text: Short, size: 50}]}}}}})");
    // A line at size 50 is 60 high, more than the icon's 30, and so sets the height.
    EXPECT_FLOAT_EQ(At("List").Height(), 60);

    Label& label = At<Label>("List/Row/Text");
    // The width handed down decides where the text wraps, and the number of lines then decides the
    // heights up to List, so both must be settled within the one frame.
    label.SetText("Something that cannot stay on one line");
    RunFrames();
    EXPECT_GE(label.LineCount(), 3);
    EXPECT_FALSE(label.Overflows());
    EXPECT_FLOAT_EQ(At("List").Height(), 60.0f * label.LineCount());

    // Setting an equal text and moving without a change of size must leave both counters as they
    // were.
    const std::pair before(Layout::RebuildCount(), Label::WorkCount());
    label.SetText(std::string(label.Text()));
    At("List").SetAnchoredPosition({50, 50});
    RunFrames(5);
    EXPECT_EQ(std::pair(Layout::RebuildCount(), Label::WorkCount()), before);
}

TEST_F(Layouts, OnlyWhatCanBeSeenHasAVisibleRectangle) {
    Show(R"(Top: {children: {
        Clip: {anchor: bottom-left, size: 100, components: [RectMask],
               children: {Half: {position: [50, 0]}, Out: {position: [100, 0]}}},
        Faded: {components: [CanvasGroup: {alpha: 0}], children: {In: {}}},
        Off: {components: [Canvas: {enabled: false}]}, Inactive: {active: false}, Away: {position: [0, 1920]}}})");
    // Half starts at 50 and the mask ends at 100, so 50 of its width remain. Out starts where the
    // mask ends and has nothing left.
    EXPECT_EQ(VisibleScreenRect(At("Top/Clip/Half").GetObject()), (Rect{50, 0, 50, 100}));
    for (const char* path : {"Top/Clip/Out", "Top/Faded/In", "Top/Off", "Top/Inactive", "Top/Away"})
        EXPECT_FALSE(VisibleScreenRect(At(path).GetObject())) << path;

    // Asked together, a child before its parent, the same for those that show, in their order.
    std::vector<const GameObject*> together;
    for (const char* path : {"Top/Clip/Half", "Top/Faded/In", "Top/Clip", "Top/Off", "Top/Clip/Out", "Top/Inactive"})
        together.push_back(&At(path).GetObject());
    // The four that cannot be seen leave no empty entry behind.
    EXPECT_EQ(VisibleScreenRects(together), (std::vector<Rect>{{50, 0, 50, 100}, {0, 0, 100, 100}}));
}

} // namespace

} // namespace dravelund
