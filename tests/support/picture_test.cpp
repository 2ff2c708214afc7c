/*
 * Draws a small sprite sheet in memory, serves it as content and reads colours back from
 * photographs of the screen. Show loads a scene, Photograph fills Picture, and PixelAt and
 * ColorsAt read that copy, so they see nothing that changed after the last photograph.
 */
#include "support/picture_test.h"

#include "engine/content/content.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace dravelund {
namespace {

constexpr int Side = 8;
constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255};
constexpr std::array Names{"test/white", "test/corners", "test/frame", "test/faint"};

Bitmap Drawings() {
    // Four cells of 8 x 8 pixels lie side by side in the order of Names. Rows count from the
    // bottom, so y = 4 is the upper half of a cell.
    Bitmap sheet({Side * 4, Side}, White);
    sheet.Paste(Bitmap({4, 4}, Red), {Side, 4});
    sheet.Paste(Bitmap({4, 4}, Green), {Side + 4, 4});
    sheet.Paste(Bitmap({4, 4}, Blue), {Side, 0});
    sheet.Paste(Bitmap({Side, Side}, Red), {2 * Side, 0});
    // Two pixels of red remain on every side, a quarter of the cell's 8.
    sheet.Paste(Bitmap({2, 4}, Green), {2 * Side + 2, 2});
    sheet.Paste(Bitmap({2, 4}, Blue), {2 * Side + 4, 2});
    sheet.Paste(Bitmap({Side, Side}, Pixel(128)), {3 * Side, 0});
    return sheet;
}

} // namespace

PictureTest::PictureTest() {
    Screen::SetWindowSize({100, 100});
    const auto atlas = std::make_shared<BitmapAtlas>(Drawings(), false);
    Content::Mount("test/", [atlas](const std::string& address) -> std::unique_ptr<Asset> {
        const auto name = std::ranges::find(Names, address);
        if (name == Names.end()) return nullptr;
        // For example, test/frame has index 2, so its cell starts at 2 * 8 = 16.
        const auto left = static_cast<float>((name - Names.begin()) * Side);
        return std::make_unique<Sprite>(
            atlas,
            SpriteShape{.TextureRect = {left, 0, Side, Side}, .Pivot{Side / 2.0f}, .PixelsPerUnit = Side, .Border{2}});
    });
}

void PictureTest::Show(std::string_view children, std::string_view camera) {
    // The children go in as they are, so their first line needs its own indent of two spaces.
    WriteContent("scenes/picture", Format("children:\n  Camera: {{components: [Camera: {0}]}}\n{1}", camera, children));
    Scenes::Load("scenes/picture");
}

void PictureTest::Photograph() {
    Picture = Display::Photograph();
}

Pixel PictureTest::PixelAt(Vec2 place) const {
    // Ten pixels make a unit and the world's origin is at pixel 50: -0.25 gives 47.5 and so pixel
    // 47. A place of 5 gives 100, one past the last pixel.
    return Picture.At(glm::floor(place * 10.0f + 50.0f));
}

std::string PictureTest::ColorsAt(std::initializer_list<Vec2> places) const {
    std::string letters;
    for (const Vec2& place : places) {
        const Pixel pixel = PixelAt(place);
        const auto isPure = [](int channel) { return channel < 8 || channel > 247; };
        const bool known = isPure(pixel.r) && isPure(pixel.g) && isPure(pixel.b);
        // Red counts 1, green 2 and blue 4 in the index, so yellow is 1 + 2 = 3, the letter Y.
        // Alpha plays no part.
        letters += known ? ".RGYBMCW"[pixel.r / 128 + pixel.g / 128 * 2 + pixel.b / 128 * 4] : '?';
    }
    return letters;
}

} // namespace dravelund
