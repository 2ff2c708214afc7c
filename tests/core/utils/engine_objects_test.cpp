/*
 * Checks helpers that act on engine objects: baking tilemap layers into a sprite, moving a pivot,
 * fading an image, switching a renderer feature and running actions on key events. Each test
 * builds its objects from content text or in code, calls the helper and reads the objects back.
 */
#include "core/utils/forward_renderer_data_extensions.h"
#include "core/utils/image_extensions.h"
#include "core/utils/input_extensions.h"
#include "core/utils/rect_transform_extensions.h"
#include "core/utils/tilemap_extension.h"
#include "engine/content/content.h"
#include "engine/render/tilemap.h"
#include "support/picture_test.h"

namespace dravelund {
namespace {

using namespace TilemapExtension;
using EngineObjects = PictureTest;

TEST_F(EngineObjects, TilemapsBakeIntoOneGroundSprite) {
    Show(R"(
  Ground: {components: [Tilemap: {tiles: {c: test/corners}, rows: [...., ..c., .c.., ....], origin: [-2, 3]}]}
  Mist: {components: [Tilemap: {tiles: {f: test/faint}, rows: [fff], origin: [-1, 4]}]}
  Empty: {components: [Tilemap: {rows: [..], origin: [1, 1]}]})");
    const std::vector<Ref<Tilemap>> layers{Find<Tilemap>("Ground"), Find<Tilemap>("Mist")},
        empty{Find<Tilemap>("Empty")};
    const Vec2i min = GetMinPosition(layers), max = GetMaxPosition(layers);
    // These are the filled cells of Ground, columns -1 to 0 and rows 4 to 5, with both ends
    // included. Mist runs on to column 1 and does not widen the range.
    EXPECT_EQ(min, Vec2i(-1, 4));
    EXPECT_EQ(max, Vec2i(0, 5));
    // Without a filled cell the two results are the opposite corners of the map's own area: the
    // minimum is origin plus size, (1, 1) + (2, 1), and the maximum is the origin. A minimum above
    // the maximum thus means that there is nothing to draw.
    EXPECT_EQ(GetMinPosition(empty), Vec2i(3, 2));
    EXPECT_EQ(GetMaxPosition(empty), Vec2i(1, 1));

    // Two by two tiles of 8 pixels make a sprite 16 pixels square, whose bounds are half a unit
    // wide and centred on its origin.
    const AssetRef<Sprite> ground = GetGroundSprite(layers, min, max, {2, 2}, "Chunk Sprite", 8);
    EXPECT_EQ(ground->Name(), "Chunk Sprite");
    EXPECT_EQ(ground->Bounds(), (Rect{-0.25f, -0.25f, 0.5f, 0.5f}));
    const Bitmap pixels = ground->ReadPixels();
    // Pixel row 0 belongs to the lowest tile row, 4. There Mist covers both columns, with a tile
    // of Ground under it on the left only. Pixel row 15 belongs to tile row 5, which has just
    // Ground's tile on the right.
    EXPECT_EQ(pixels.At({0, 0}), Pixel(128, 128, 255, 255)) << "mist over ground";
    EXPECT_EQ(pixels.At({8, 0}), Pixel(128, 128, 128, 255)) << "mist over nothing";
    EXPECT_EQ(pixels.At({8, 15}), Pixel(255, 0, 0, 255)) << "ground alone";
    EXPECT_EQ(pixels.At({0, 15}), Pixel(0));

    EXPECT_EQ(ErrorOf([&] { GetGroundSprite(layers, min, max, {2, 2}, "Odd", 16); }),
              "The tile test/corners of Odd0 is not 16 pixels square");
}

TEST_F(EngineObjects, ARectangleStaysPutWhenItsPivotMoves) {
    RectTransform& rect = *RectTransform::Of(&GameObject::Create("Card", nullptr, FactoryOf<RectTransform>()));
    rect.SetSize({100, 50});
    SetPivotWithoutMovement(rect, {0, 0});
    // The pivot went from the centre to a corner, half of 100 by 50, and the position had to
    // follow it for the rectangle to stay.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-50, -25));

    // A pivot shift is a fraction of the size, so it has to be scaled before it is added to the
    // position. Uneven scales, one of them negative, would show a shift that left this out.
    rect.SetLocalScale({2, -3, 1});
    const Rect before = rect.WorldBounds();
    SetPivotWithoutMovement(rect, {1, 0.5f});
    EXPECT_EQ(rect.WorldBounds(), before);
}

TEST_F(EngineObjects, AnImageFadesInItsOwnColour) {
    Image& image = GameObject::Create("Icon").AddComponent<Image>();
    image.SetColor({1, 0.5f, 0, 1});
    ImageExtensions::SetAlpha(image, 0.25f);
    EXPECT_EQ(image.GetColor(), Color(1, 0.5f, 0, 0.25f));
}

TEST_F(EngineObjects, AFeatureIsSwitchedByItsExactName) {
    WriteContent("run", "{type: ForwardRendererData, features: [{name: Mirage, material: {}}]}");
    ForwardRendererData& renderer = *Content::Load<ForwardRendererData>("run");
    EnableFeature(renderer, "Mirage", true);
    EnableFeature(renderer, "mirage", false);
    EXPECT_TRUE(renderer.Features[0].Active);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Could not find render feature with name mirage in renderer run"));
}

TEST_F(EngineObjects, KeyActionsFollowATapShorterThanAFrame) {
    // Both events arrive before the first frame, so no frame begins with the key held.
    Input::Inject(platform::KeyEvent{KeyCode::F1, true});
    Input::Inject(platform::KeyEvent{KeyCode::F1, false});
    std::string calls;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        // An empty action is accepted and does not use up the key press: the next call still sees
        // it.
        ExecuteOnDown(KeyCode::F1, nullptr);
        ExecuteOnDown(KeyCode::F1, [&] { calls += "down "; });
        ExecuteOnHold(KeyCode::F1, [&] { calls += "hold "; });
        ExecuteOnUp(KeyCode::F1, [&] { calls += "up "; });
        calls += '|';
    }
    // The first frame reports the press and a hold, the release is put off to the second, and the
    // third has nothing left.
    EXPECT_EQ(calls, "down hold |up ||");
}

} // namespace
} // namespace dravelund
