#include "engine/text/markup.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"

namespace dravelund {
namespace {

class Labels : public UiTest {
protected:
    Label& ShowLabel(std::string_view size, std::string_view settings) {
        Show(Format("Text: {{size: {0}, components: [Label: {{{1}}}]}}", size, settings));
        return At<Label>("Text");
    }
};

TEST_F(Labels, TagsAreTakenOutAndAnythingElseStays) {
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#FF0000>b</color><sprite=1>c", "abc"},
        {"1 < 2 > 0 <b> <color=#GG0000> <sprite=-1> <", "1 < 2 > 0 <b> <color=#GG0000> <sprite=-1> <"},
        {"</color>ñ€😀", "ñ€😀"},
        {"cut \xE2\x82", "cut \xE2\x82"},
    };
    Label& label = ShowLabel("500", "");
    for (const auto& [text, plain] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.PlainText(), plain);
    }
    const auto nested = ParseMarkup("<color=#FF0000><color=#00FF00>€</color>b</color>c").Characters;
    ASSERT_EQ(nested.size(), 3u);
    EXPECT_EQ(nested[0].Code, U'€');
    EXPECT_EQ(nested[1].Tint, (Color{1, 0, 0}));
    EXPECT_FALSE(nested[2].Tint);
}

TEST_F(Labels, LinesBreakAtSpacesAndWhatDoesNotFitOverflows) {
    const std::tuple<const char*, int, bool> cases[] = {
        {"text: ''", 0, false},
        {"text: 'stair                 '", 1, false},
        {"text: stair after stair", 2, false},
        {R"(text: "a\n\nb")", 3, true},
        {"text: stair after stair, wrap: false", 1, true},
        {"text: stairafterstair", 2, true},
        {"text: \"stair\u00A0after\u00A0stair\"", 2, true},
    };
    for (const auto& [settings, lines, overflows] : cases) {
        const Label& label = ShowLabel("[180, 100]", settings);
        EXPECT_EQ(label.LineCount(), lines) << settings;
        EXPECT_EQ(label.Overflows(), overflows) << settings;
    }
}

TEST_F(Labels, WidthsAreKernedAndCountSprites) {
    Label& label = ShowLabel("500", "size: 100");
    const auto widthOf = [&](const char* text) {
        label.SetText(text);
        return label.PreferredWidth();
    };
    const float apart = widthOf("A") + widthOf("V"), together = widthOf("AV");
    EXPECT_LT(together, apart - 1);
    EXPECT_FLOAT_EQ(widthOf("A<color=#FF0000>V"), together);
    EXPECT_FLOAT_EQ(widthOf("AV<sprite=0>"), together + 120);
    // A no-break space is as wide as a space between words, and like one takes no room at either end of a line.
    EXPECT_FLOAT_EQ(widthOf("A\u00A0V"), widthOf("A V"));
    for (const char* blanks : {"AV\u00A0", "\u00A0AV", "  AV", "AV\n  AV"})
        EXPECT_FLOAT_EQ(widthOf(blanks), together) << blanks;
}

TEST_F(Labels, AutomaticSizeIsTheLargestThatFitsAndFollowsTheBox) {
    Label& label = ShowLabel("[200, 100]", "text: Unforgiven, size: 80, minSize: 20");
    EXPECT_NEAR(label.PreferredWidth(), 200, 3);
    EXPECT_FALSE(label.Overflows());
    At("Text").SetSize({900, 100});
    EXPECT_EQ(label.FontSize(), 80);
    At("Text").SetSize({20, 20});
    EXPECT_TRUE(label.Overflows());

    label.SetAutoSize(false);
    At("Text").SetSize({900, 100});
    EXPECT_EQ(label.FontSize(), 20);
}

// A box made to the height of a line leaves a capital's ink inside but not a descender's, nor an accent's: shrinking to
// fit goes on until those are inside too, and a text without them keeps the size its lines allow.
TEST_F(Labels, ShrinkingToFitKeepsTheLettersInkInsideTheBox) {
    Label& label = ShowLabel("[2000, 100]", "text: MOTH LANTERN, size: 100, minSize: 40");
    EXPECT_EQ(label.FontSize(), 100);
    for (const char* text : {"Moth Lantern", "Rusted Scalpel", "Apoplej\u00eda", "graveyard, and one"}) {
        label.SetText(text);
        const Rect box = BoundsOf("Text"), ink = label.DrawnBounds().value();
        EXPECT_GE(ink.Min().y, box.Min().y - 0.01f) << text;
        EXPECT_LE(ink.Max().y, box.Max().y + 0.01f) << text;
        EXPECT_GT(label.FontSize(), 70) << text;
    }
}

// A letter may reach past its advance, as a j does at a line's start or a serif f at its end. In a box made to the
// line's advance, a line whose ink is no wider than the box is moved in to keep it inside, whatever its alignment, and
// one whose ink is wider shrinks to fit until it is inside too.
TEST_F(Labels, LettersReachingPastTheirAdvanceStayInsideTheBox) {
    const auto measured = [&](std::string_view settings) {
        const float width = ShowLabel("[2000, 200]", settings).PreferredWidth();
        return &ShowLabel(Format("[{0}, 200]", width), settings);
    };
    for (const char* align : {"left", "center", "right"})
        for (const char* settings :
             {"text: jam, size: 100", "text: Moth Shelf, font: fonts/title, size: 100, minSize: 40"}) {
            Label& label = *measured(Format("{0}, align: {1}, wrap: false", settings, align));
            const Rect box = BoundsOf("Text"), ink = label.DrawnBounds().value();
            EXPECT_GE(ink.Min().x, box.Min().x - 0.02f) << settings << " " << align;
            EXPECT_LE(ink.Max().x, box.Max().x + 0.02f) << settings << " " << align;
            EXPECT_GT(label.FontSize(), 85) << settings << " " << align;
        }
}

// A heading's outline is drawn around each letter, so it is ink too: in a box made to the line's advance, an outlined
// label that shrinks to fit shrinks until its outline is inside as well, where its plain twin at that size would have
// room to spare by the outline's reach on each side.
TEST_F(Labels, ShrinkingToFitKeepsTheOutlineInsideTheBox) {
    constexpr float Outline = 0.07f;
    const std::string title = "text: The Forbidden Shelf, font: fonts/title, wrap: false";
    const float width = ShowLabel("[4000, 200]", title + ", size: 100").PreferredWidth();
    for (const char* align : {"left", "center", "right"}) {
        Label& outlined =
            ShowLabel(Format("[{0}, 200]", width),
                      Format("{0}, align: {1}, size: 100, minSize: 40, outline: {2}", title, align, Outline));
        const float size = outlined.FontSize();
        const Rect box = BoundsOf("Text"), ink = outlined.DrawnBounds().value();
        EXPECT_GE(ink.Min().x, box.Min().x - 0.02f) << align;
        EXPECT_LE(ink.Max().x, box.Max().x + 0.02f) << align;
        EXPECT_GT(size, 80) << align;

        const Rect plain =
            ShowLabel(Format("[{0}, 200]", width), Format("{0}, align: {1}, size: {2}", title, align, size))
                .DrawnBounds()
                .value();
        EXPECT_NEAR(ink.Width, plain.Width + 2 * Outline * size, 0.02f) << align;
        EXPECT_NEAR(ink.Height, plain.Height + 2 * Outline * size, 0.02f) << align;
    }
}

// A line is moved in to keep its first letter's outline inside, but never so far as to push a coin at its end out.
TEST_F(Labels, ALineMovedInKeepsItsSpritesInside) {
    const std::string price = "text: Take all 900 <sprite=0>, sprites: [art/icons/common/coin], size: 80, minSize: 30, "
                              "wrap: false, outline: 0.07";
    const float width = ShowLabel("[4000, 200]", price).PreferredWidth();
    for (const char* align : {"left", "center", "right"}) {
        Label& label = ShowLabel(Format("[{0}, 200]", width), Format("{0}, align: {1}", price, align));
        const Rect box = BoundsOf("Text"), drawn = label.DrawnBounds().value();
        EXPECT_GE(drawn.Min().x, box.Min().x - 0.02f) << align;
        EXPECT_LE(drawn.Max().x, box.Max().x + 0.02f) << align;
    }
}

} // namespace

} // namespace dravelund
