/*
 * Draws interface content, photographs the screen and compares single pixels measured from its
 * centre, x to the right and y upwards. Show puts content on a canvas, Photograph stores the
 * picture and PixelAt reads the stored one, so a change can be seen only after another Photograph.
 * Where nothing is drawn the picture is black, which tells covered points from uncovered ones.
 */
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"

namespace dravelund {
namespace {

const Pixel Black(0, 0, 0, 255), White(255), Red(255, 0, 0, 255), Blue(0, 0, 255, 255);

class InterfaceDrawing : public UiTest {
protected:
    InterfaceDrawing() { GameObject::Create("Camera").AddComponent<Camera>(); }

    void Photograph() { _picture = Display::Photograph(); }
    // From the middle of the screen.
    Pixel PixelAt(int x, int y) const { return _picture.At({540 + x, 960 + y}); }

private:
    Bitmap _picture;
};

TEST_F(InterfaceDrawing, FillsCoverTheirShare) {
    // Which of the points at half past one, half past four, half past seven and half past ten are covered.
    const std::pair<const char*, std::string> cases[] = {{"Left, fill: 0.5", "..##"},
                                                         {"Right, fill: 0.5", "##.."},
                                                         {"Bottom, fill: 0.5", ".##."},
                                                         {"Top, fill: 0.5", "#..#"},
                                                         {"Clockwise, fill: 0.2", "#..."},
                                                         {"Clockwise, fill: 0.7", "###."},
                                                         {"CounterClockwise, fill: 0.4", "..##"},
                                                         {"Clockwise, fill: 0", "...."}};
    for (const auto& [fill, expected] : cases) {
        GameObject& canvas = Show(Format("Box: {{size: 100, components: [Image: {{fillOrigin: {0}}}]}}", fill));
        Photograph();
        std::string covered;
        // Clockwise from the upper right, at 45, 135, 225 and 315 degrees from the top. A
        // clockwise fill of 0.7 sweeps 252 degrees and so covers the first three.
        for (const Vec2i& point : {Vec2i(30, 30), Vec2i(30, -30), Vec2i(-30, -30), Vec2i(-30, 30)})
            covered += PixelAt(point.x, point.y) == White ? '#' : '.';
        EXPECT_EQ(covered, expected) << fill;
        // Left active, this box would show through the uncovered part of the next one.
        canvas.SetActive(false);
    }
}

TEST_F(InterfaceDrawing, OrderClippingFadingAndHolesShow) {
    // Order 1 lifts First above Big, which comes later and would cover it. The mask of 100 reaches
    // 50 from the centre, so 49 is inside and 50 outside.
    Show(R"({First: {size: 20, components: [Canvas: {order: 1}, Image: {color: "#ff0000"}]},
        Clip: {size: 100, components: [RectMask], children: {Big: {size: 300, components: [Image]}}},
        Faded: {size: 20, position: [0, 200], components: [CanvasGroup: {alpha: 0.5}, Image]},
        Dim: {size: 100, position: [200, 0], components: [HoleImage: {hole: Hole}], children: {Hole: {size: 20}}}})");
    Photograph();
    EXPECT_EQ(PixelAt(0, 0), Red);
    EXPECT_EQ(PixelAt(49, 0), White);
    EXPECT_EQ(PixelAt(50, 0), Black);
    EXPECT_NEAR(PixelAt(0, 200).r, 128, 1);
    // Dim spans x from 150 to 250 and its hole 190 to 210; after the move below, the hole spans
    // 220 to 240.
    EXPECT_EQ(PixelAt(200, 0), Black);
    EXPECT_EQ(PixelAt(230, 0), White);

    At("Dim/Hole").SetAnchoredPosition({30, 0});
    Photograph();
    EXPECT_EQ(PixelAt(200, 0), White);
    EXPECT_EQ(PixelAt(230, 0), Black);
}

TEST_F(InterfaceDrawing, AnImageMadeClearByItsMaterialCostsNoDraw) {
    Show(R"(Veil: {size: 100, components: [Image: {material: {shader: vignette, values: {_Color: "#ff000000",
                                                                                       _VignettePower: 9}}}]})");
    Photograph();
    // The last two digits of the colour make its alpha 0, so the image is skipped rather than
    // drawn invisibly.
    EXPECT_EQ(Display::DrawCalls(), 0);
    At<Image>("Veil").OwnMaterial().SetColor("_Color", Color(1, 0, 0));
    Photograph();
    EXPECT_EQ(Display::DrawCalls(), 1);
    EXPECT_EQ(PixelAt(-49, -49), Red);
}

TEST_F(InterfaceDrawing, AButtonSinksAndGreysOut) {
    Show(R"(Button: {size: 100, components: [Button, Image: {color: "#ff0000"}]})");
    Press({540, 960});
    Photograph();
    // At rest the box reaches from -50 to 50. Pressed, it has moved down far enough to bare 48 and
    // cover -53.
    EXPECT_EQ(PixelAt(0, 48), Black);
    EXPECT_GT(PixelAt(0, -53).r, 150);

    At<Button>("Button").SetInteractable(false);
    Photograph();
    // Green level with the red means that a red image has turned grey; paint at 48 also shows that
    // the button has risen again.
    EXPECT_GT(PixelAt(0, 48).g, 0);
    EXPECT_NEAR(PixelAt(0, 48).r, PixelAt(0, 48).g, 4);

    // Greyed out, it still takes a press.
    At<Button>("Button").SetInteractable(true);
    At<Button>("Button").SetGreyedOut(true);
    Photograph();
    EXPECT_GT(PixelAt(0, 0).g, 0);
    EXPECT_NEAR(PixelAt(0, 0).r, PixelAt(0, 0).g, 4);
    int clicks = 0;
    Owner listener;
    At<Button>("Button").OnClick.Subscribe(&listener, [&] { ++clicks; });
    At<Button>("Button").Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceDrawing, ALetterIsCentredAndCrispInsideItsOutline) {
    Show(
        R"(Text: {components: [Label: {text: I, size: 400, color: "#ff0000", outline: 0.1, outlineColor: "#0000ff"}]})");
    Photograph();
    for (const Vec2i& way : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)}) {
        int letter = 0, outline = 0, blurred = 0;
        for (int step = 0; step < 300; ++step) {
            const Pixel pixel = PixelAt(way.x * step, way.y * step);
            // The black pixel that ends the walk counts as blurred too, so the limit of 4 leaves
            // room for three blended ones.
            ++(pixel == Red ? letter : pixel == Blue ? outline : blurred);
            if (pixel == Black) break;
        }
        EXPECT_NEAR(letter, way.x ? 26 : 142, 4);
        // The outline is 0.1 of the size of 400.
        EXPECT_NEAR(outline, 40, 3);
        EXPECT_LE(blurred, 4);
    }
}

TEST_F(InterfaceDrawing, AWorldCanvasIsSeenThroughTheCamera) {
    WriteContent("bar", "{position: [1, 0], size: [1, 0.5], components: [Canvas: {mode: World}, Image: {fill: 0.5}]}");
    Instantiate(LoadTemplate("bar"));
    Photograph();
    // The canvas spans half a unit to each side of x = 1 and a quarter above and below 0. Its left
    // half is filled, so 150 is painted and 230 is not, while 40 and 60 lie on either side of the
    // top edge.
    EXPECT_EQ(PixelAt(150, 40), White);
    EXPECT_EQ(PixelAt(230, 40), Black);
    EXPECT_EQ(PixelAt(150, 60), Black);
}

} // namespace

} // namespace dravelund
