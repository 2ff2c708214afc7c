#include "engine/ui/scroll_rect.h"
#include "support/ui_test.h"
#include "ui/menu/shop/fast_selection.h"

namespace dravelund {
namespace {

// A page of three sections, the first two at one place, and a bar with a button for each.
class ShopSections : public UiTest {
protected:
    void SetUp() override {
        const std::string button =
            "{size: [100, 100], children: {Label: {components: [Label]}, Glow: {components: [CanvasGroup: {alpha: "
            "0}]}},"
            " components: [Image, Button, ShopNavigationButton: {button: ., label: Label, highlightImage: Glow}]}";
        Show(std::string(R"(
        Page:
          size: [600, 800]
          components: [Image, ScrollRect: {content: Content}, RectMask]
          children:
            Top: {anchor: top, pivot: top, size: 10}
            Content:
              anchor: top-stretch
              pivot: top
              size: [0, 3000]
              children:
                First: {anchor: top-stretch, pivot: top, size: [0, 400], position: [0, -100]}
                Twin: {anchor: top-stretch, pivot: top, size: [0, 400], position: [0, -100]}
                Last: {anchor: top-stretch, pivot: top, size: [0, 400], position: [0, -1500]}
        Bar:
          anchor: top
          size: [600, 100]
          components:
            - FastSelection:
                containerRoot: ../Page/Content
                viewport: ../Page/Top
                scrollRect: ../Page
                items:
                  - {button: First, section: ../Page/Content/First}
                  - {button: Twin, section: ../Page/Content/Twin}
                  - {button: Last, section: ../Page/Content/Last}
          children:)") +
             "\n            First: " + button + "\n            Twin: " + button + "\n            Last: " + button);
    }

    std::string Lit() {
        std::string lit;
        for (const char* button : {"Bar/First", "Bar/Twin", "Bar/Last"})
            lit += At<ShopNavigationButton>(button).IsActive() ? '*' : '.';
        return lit;
    }

    void ScrollContentTo(float y) {
        At("Page/Content").SetAnchoredPosition({0, y});
        RunFrames(2);
    }

    float GapBelowTop(std::string_view section) { return At("Page/Top").Position().y - At(section).Position().y; }
};

TEST_F(ShopSections, TheNearestSectionLightsItsButtonAndATieKeepsTheEarlier) {
    ScrollContentTo(120);
    EXPECT_EQ(Lit(), "*..");
    ScrollContentTo(1450);
    EXPECT_EQ(Lit(), "..*");
    ScrollContentTo(1480);
    EXPECT_EQ(Lit(), "..*");
}

// The shop brings a pressed section's top a little below the page's top, clear of the shade there; the bar still
// lights the section whose top is nearest the page's top, and a pressed section stays lit where the glide leaves it.
TEST_F(ShopSections, TheSectionNearestThePagesTopLightsWhereverAPressBringsASection) {
    At("Page/Top").SetAnchoredPosition({0, -120});
    ScrollContentTo(740);
    EXPECT_EQ(Lit(), "*..") << "the first's top is 640 above the page's top, the last's 760 below";
    auto& bar = At<FastSelection>("Bar");
    bar.SelectItem(bar.Items()[2]);
    RunSeconds(0.5);
    ASSERT_NEAR(GapBelowTop("Page/Content/Last"), 0, 1);
    EXPECT_EQ(Lit(), "..*");
}

// A section can be hidden with its button, as the books are until the mind is open: the bar passes over it, and its
// button, lit when it went, goes dark as another lights.
TEST_F(ShopSections, AHiddenSectionIsPassedOverAndItsButtonGoesDarkUnseen) {
    ScrollContentTo(120);
    ASSERT_EQ(Lit(), "*..");
    At("Page/Content/First").GetObject().SetActive(false);
    At("Bar/First").GetObject().SetActive(false);
    ScrollContentTo(110);
    EXPECT_EQ(Lit(), ".*.");
    ScrollContentTo(1450);
    EXPECT_EQ(Lit(), "..*");
}

TEST_F(ShopSections, APressDuringAGlideGlidesOnFromWhereThePageIs) {
    auto& bar = At<FastSelection>("Bar");
    bar.SelectItem(bar.Items()[2]);
    RunSeconds(0.1);
    const float partWay = At("Page/Content").AnchoredPosition().y;
    EXPECT_GT(partWay, 0);
    bar.SelectItem(bar.Items()[0]);
    RunSeconds(0.5);
    EXPECT_NEAR(GapBelowTop("Page/Content/First"), 0, 1) << "the first section's top meets the page's";
    EXPECT_EQ(Lit(), "*..");
    EXPECT_EQ(At<ScrollRect>("Page").Movement(), MovementType::Elastic) << "the page is free again";
}

// A shop opened at a section still settles its layout on its first frames, moving the section during the glide.
TEST_F(ShopSections, AGlideEndsOnItsSectionWhereverTheLayoutMovesIt) {
    auto& bar = At<FastSelection>("Bar");
    bar.SelectItem(bar.Items()[2]);
    RunSeconds(0.05);
    At("Page/Content/Last").SetAnchoredPosition({0, -1390});
    RunSeconds(0.5);
    EXPECT_NEAR(GapBelowTop("Page/Content/Last"), 0, 1) << "the last section's top meets the page's";
}

} // namespace
} // namespace dravelund
