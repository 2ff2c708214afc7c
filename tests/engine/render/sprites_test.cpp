/*
 * Draws small scenes and checks the picture pixel by pixel, then does the same for cooked pages
 * made on the spot. Show builds a scene from text, Photograph renders it, and ColorsAt turns world
 * positions into one letter each, a dot where nothing is drawn, so a change to the scene needs a
 * new Photograph before it can be read. Some tests subscribe to DrawingWorld to add quads of their
 * own or to look at the finished draw list. For cooked art, PackedPage makes the bytes of a page,
 * a temporary folder holds them, and ReadCookedArt or ReadPageArea reads them back.
 */
#include "engine/base/checksum.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/render/cooked_art.h"
#include "engine/render/display.h"
#include "engine/render/quad_batch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_slices.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "support/picture_test.h"
#include "support/temp_folder.h"

#include <zstd.h>

#include <cstring>

namespace dravelund {
namespace {

using testing::HasSubstr;
using Sprites = PictureTest;

// Rows of a page, the top one first, packed as the cook packs them: in blocks, each a zstd frame, after the file's
// checksum.
std::string PackedPage(const Bitmap& rows, Vec2i block) {
    // Words 2 and 3 are kept for the checksum, words 4 and 5 hold the block's height and width,
    // and from word 6, byte 24, comes the packed size of each block, row by row and left to right.
    // Rows must be 2048 wide.
    std::vector<std::uint32_t> table{0x184D2A50, 0, 0, 0, std::uint32_t(block.y), std::uint32_t(block.x)};
    std::string blocks;
    for (int top = 0; top < rows.Size().y; top += block.y)
        for (int left = 0; left < 2048; left += block.x) {
            // Only the height is cut short at the end of the page: five rows in blocks of two give
            // a last block one row high. The width is not, so block.x has to divide 2048.
            const Bitmap part = rows.Crop({left, top}, {block.x, std::min(block.y, rows.Size().y - top)});
            std::string packed(ZSTD_compressBound(part.Bytes().size()), '\0');
            // The buffer starts at the worst size zstd may need and shrinks to what was written,
            // since the table must hold the true size for a later block to be found.
            packed.resize(ZSTD_compress(packed.data(), packed.size(), part.Bytes().data(), part.Bytes().size(), 1));
            blocks += packed;
            table.push_back(static_cast<std::uint32_t>(packed.size()));
        }
    // The length in bytes of what follows the first two words of the table. With four blocks the
    // table has ten words, so this is 32 and the first block starts at byte 40.
    table[1] = static_cast<std::uint32_t>((table.size() - 2) * 4);
    std::string page = std::string(reinterpret_cast<const char*>(table.data()), table.size() * 4) + blocks;
    // Taken over the whole page while the checksum's own eight bytes are still zero; writing it
    // first would change the result.
    const std::uint64_t checksum = engine::Checksum(page);
    std::memcpy(page.data() + 8, &checksum, 8);
    return page;
}

TEST_F(Sprites, FlipAndTurnAboutTheirPivot) {
    Show("  A: {scale: 4, components: [SpriteRenderer: {sprite: test/corners}]}");
    auto& sprite = Find<SpriteRenderer>("A");
    // Reads top left, top right, bottom left, bottom right, and then a point just past the right
    // edge, which has to stay empty however the sprite is flipped or turned.
    const auto corners = [&] {
        Photograph();
        return ColorsAt({{-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {2.1f, 0}});
    };
    EXPECT_EQ(corners(), "RGBW.");
    sprite.SetFlipX(true);
    EXPECT_EQ(corners(), "GRWB.");
    sprite.SetFlipY(true);
    EXPECT_EQ(corners(), "WBGR.");
    // The flips come before the turn: WB over GR, turned a quarter counter-clockwise, gives BR
    // over WG.
    sprite.GetTransform().SetAngle(Pi / 2);
    EXPECT_EQ(corners(), "BRWG.");
    sprite.SetEnabled(false);
    EXPECT_EQ(corners(), ".....");
}

// Each pair overlaps, with the white sprite expected on top. A1 wins by layer in spite of its
// lower order and greater depth, B1 by order in spite of its depth, C1 by its smaller z. D1 and D2
// tie, as -0.0 must count as equal to 0, so the later one wins; ranked below 0, D1 would show red.
TEST_F(Sprites, SortByLayerThenOrderThenDepthThenAge) {
    Show(R"(
  A1: {position: [-3, 0, 9], components: [SpriteRenderer: {sprite: test/white, sortingLayer: MainHero, sortingOrder: -5}]}
  A2: {position: [-3, 0, 0], components: [SpriteRenderer: {sprite: test/white, color: "#ff0000", sortingOrder: 5}]}
  B1: {position: [-1, 0, 9], components: [SpriteRenderer: {sprite: test/white}]}
  B2: {position: [-1, 0, 0], components: [SpriteRenderer: {sprite: test/white, color: "#ff0000", sortingOrder: -1}]}
  C1: {position: [1, 0, -2], components: [SpriteRenderer: {sprite: test/white}]}
  C2: {position: [1, 0, -1], components: [SpriteRenderer: {sprite: test/white, color: "#ff0000"}]}
  D1: {position: [3, 0, -0.0], components: [SpriteRenderer: {sprite: test/white, color: "#ff0000"}]}
  D2: {position: [3, 0, 0], components: [SpriteRenderer: {sprite: test/white}]})");
    // Switching a renderer off and on must not upset the order. The last cycle is 19, which is
    // odd, so A1 ends up enabled.
    for (int cycle = 0; cycle < 20; ++cycle)
        Find<SpriteRenderer>("A1").SetEnabled(cycle % 2);
    Photograph();
    EXPECT_EQ(ColorsAt({{-3, 0}, {-1, 0}, {1, 0}, {3, 0}}), "WWWW");
    EXPECT_EQ(Display::DrawCalls(), 1);
}

TEST_F(Sprites, TintEmissionOutlineAndAddedLightShareOneDrawCall) {
    WriteContent("plain", "{type: Material, values: {_OutlineColor: '#00ff00', _OutlineAlpha: 0}}");
    Show(R"(
  Bright: {position: [-4, 0], components: [SpriteRenderer: {sprite: test/faint, color: [2, 2, 0, 1]}]}
  Flash: {position: [-2, 0], components: [SpriteRenderer: {sprite: test/corners, material: plain}]}
  Outlined: {components: [SpriteRenderer: {sprite: test/white, material: plain, outlineWidth: 0.3}]}
  Under: {position: [2, 0, 1], components: [SpriteRenderer: {sprite: test/white, color: "#ff0000"}]}
  Light: {position: [2, 0], components: [SpriteRenderer: {sprite: test/white, color: "#0000ff", material: {additive: true}}]}
  Half: {position: [4, 0], components: [SpriteRenderer: {sprite: test/white, color: [1, 1, 1, 0.5]}]})");
    // OwnMaterial gives the renderer values of its own: Flash and Outlined both start from plain,
    // yet the outline shows on one only, and the asset itself still holds 0 at the end.
    Find<SpriteRenderer>("Flash").OwnMaterial().SetFloat("_EmissionPower", 10);
    Find<SpriteRenderer>("Outlined").OwnMaterial().SetFloat("_OutlineAlpha", 1);
    Photograph();
    // Bright shows that a tint above 1 lightens a faint picture, and Light that added blue over
    // red makes magenta. Flash has no outline, so the point just above it is empty.
    EXPECT_EQ(ColorsAt({{-4, 0}, {-2.3f, 0.3f}, {-2, 0.65f}, {2, 0}}), "YW.M");
    // The sprite reaches 0.5 from its centre and the outline 0.3 further, to 0.8: 0.65 is green
    // and 0.95 is empty.
    EXPECT_EQ(ColorsAt({{0, 0}, {0, 0.65f}, {-0.65f, 0}, {0, 0.95f}}), "WGG.");
    EXPECT_NEAR(PixelAt({4, 0}).r, 128, 1);
    EXPECT_EQ(Display::DrawCalls(), 1);
    EXPECT_EQ(Content::Load<Material>("plain")->GetFloat("_OutlineAlpha"), 0);
}

// A size of 2 at scale 4 spans -4 to 4, so the eight samples, one unit apart, each stand for a
// quarter unit of the sprite. Simple ignores the size and keeps the sprite's natural four
// quarters, RGBR, in the middle.
TEST_F(Sprites, FillTheirSizeInEachMode) {
    Show("  A: {scale: 4, components: [SpriteRenderer: {sprite: test/frame, size: [2, 1]}]}");
    const std::pair<SpriteDrawMode, std::string> rows[] = {{SpriteDrawMode::Simple, "..RGBR.."},
                                                           {SpriteDrawMode::Stretched, "RRGGBBRR"},
                                                           {SpriteDrawMode::Sliced, "RGGGBBBR"},
                                                           {SpriteDrawMode::Tiled, "RGBGBGBR"}};
    for (const auto& [mode, expected] : rows) {
        Find<SpriteRenderer>("A").SetDrawMode(mode);
        Photograph();
        std::string row;
        for (float x = -3.5f; x < 4; ++x)
            row += ColorsAt({{x, 0}});
        EXPECT_EQ(row, expected);
    }
}

TEST_F(Sprites, WholeTilesStretchALittleSoThatNoneEndsCut) {
    const Sprite& frame = *Content::Load<Sprite>("test/frame");
    // The middle is half a unit across; the borders a quarter each.
    const std::tuple<SpriteDrawMode, float, std::string_view> rows[] = {
        {SpriteDrawMode::Tiled, 2.3f, "0.25 0.5 0.5 0.5 0.3 0.25"},
        {SpriteDrawMode::TiledWhole, 2.3f, "0.25 0.45 0.45 0.45 0.45 0.25"},
        {SpriteDrawMode::TiledWhole, 2.1f, "0.25 0.53 0.53 0.53 0.25"},
        {SpriteDrawMode::TiledWhole, 0.6f, "0.25 0.1 0.25"}};
    // Tiled keeps whole tiles and cuts the last: 2.3 less the borders leaves 1.8, three tiles of
    // 0.5 and a rest of 0.3. TiledWhole rounds the count instead: 1.8 / 0.5 = 3.6 makes four tiles
    // of 0.45, and 1.6 / 0.5 = 3.2 makes three of 0.53. At least one tile stays, so a width of 0.6
    // gives one of 0.1.
    for (const auto& [mode, width, expected] : rows) {
        std::vector<Rect> row;
        // One row of slices is enough to compare widths. It is sorted by X below so that the test
        // does not depend on the order in which SliceSprite returns them.
        for (const SpriteSlice& slice : SliceSprite(frame, mode, {0, 0, width, 0.5f}, 8))
            if (slice.Area.Y == 0) row.push_back(slice.Area);
        std::ranges::sort(row, {}, &Rect::X);
        std::vector<std::string> widths;
        widths.reserve(row.size());
        for (const Rect& area : row)
            widths.push_back(Format("{0:0.##}", area.Width));
        EXPECT_EQ(Join(widths, " "), expected) << width;
    }
}

TEST_F(Sprites, AMaskCutsAHoleThatClosesAsItShrinks) {
    Show(R"(
  Mask: {position: [2, 1], scale: 2, components: [SpriteMask: {sprite: test/white}]}
  Veil: {scale: 10, components: [SpriteRenderer: {sprite: test/white, mask: ../Mask, outsideMask: true}]})");
    // The mask covers 1 to 3 across and 0 to 2 up, so the first two points lie inside it and the
    // last two outside, all of them on the veil.
    const auto look = [&] {
        Photograph();
        return ColorsAt({{2, 1}, {2.8f, 1.8f}, {3.2f, 1}, {1, 2.5f}});
    };
    EXPECT_EQ(look(), "..WW");
    // A mask of no size covers nothing, so a veil drawn outside it is whole, and one drawn inside
    // it, as set next, vanishes.
    Find<Transform>("Mask").SetLocalScale(0);
    EXPECT_EQ(look(), "WWWW");
    Find<SpriteRenderer>("Veil").SetMask(Find<SpriteMask>("Mask"), false);
    EXPECT_EQ(look(), "....");
    Find<Transform>("Mask").SetLocalScale(2);
    EXPECT_EQ(look(), "WW..");
}

TEST_F(Sprites, QuadBatchesMingleWithRenderersByDepth) {
    Show("  Bar: {scale: [10, 1], components: [SpriteRenderer: {sprite: test/white}]}");
    const Sprite *white = Content::Load<Sprite>("test/white").Get(),
                 *corners = Content::Load<Sprite>("test/corners").Get();
    // The first quad lies behind the bar and the second before it, although both come from one
    // batch: depth decides, not the order of the calls.
    const std::vector<QuadInstance> first{{white, {-3, 0, 1}, 0, {1, 3}, {1, 0, 0}},
                                          {white, {-1, 0, -1}, 0, {1, 3}, {1, 0, 0}},
                                          {white, {90, 0, 0}, 0, {1, 1}},
                                          {}};
    // A negative width mirrors the picture, while a negative height does not turn it over, as the
    // colours read below show.
    const std::vector<QuadInstance> second{{corners, {2, 3, 0}, 0, {-2, -2}},
                                           {corners, {2, -3, 0}, Pi / 2, {2, 2}},
                                           {white, {-1, 1, 0}, 0, {3, 1}, {0, 0, 1}}};
    const Material material;
    // The quads are counted after Finish. Six are left: the bar, two of the first batch and three
    // of the second.
    Display::DrawingWorld().Subscribe(this, [&](DrawList& list) {
        DrawQuadBatch(list, first, nullptr);
        DrawQuadBatch(list, second, &material);
        list.Finish();
        EXPECT_EQ(list.Quads().size(), 6) << "the empty slot and the one off screen cost nothing";
    });
    Photograph();
    // Above the bar, the nearer red quad at x = -1 hides the blue one, which spans -2.5 to 0.5 and
    // so shows at x = 0 but does not reach x = -3.
    EXPECT_EQ(ColorsAt({{-3, 0}, {-3, 1}, {-1, 0}, {-1, 1}, {0, 1}}), "WRRRB");
    EXPECT_EQ(ColorsAt({{1.5f, 3.5f}, {2.5f, 3.5f}}), "GR") << "mirrored, not upside down";
    EXPECT_EQ(ColorsAt({{1.5f, -2.5f}, {1.5f, -3.5f}}), "GR") << "turned counter-clockwise";
    EXPECT_EQ(Display::DrawCalls(), 1);
}

TEST_F(Sprites, SolidPicturesReplaceWhatIsBehindThemWhileAnythingSeeThroughBlends) {
    Show(R"(
  Under: {position: [0, 0, 1], scale: [10, 1], components: [SpriteRenderer: {sprite: test/white, color: "#ff0000"}]}
  Solid: {position: [-3, 0], components: [SpriteRenderer: {}]}
  Faded: {position: [0, 0], components: [SpriteRenderer: {color: [1, 1, 1, 0.5]}]}
  Holed: {position: [3, 0], components: [SpriteRenderer: {}]})");
    // Two pixels at two per unit, with the pivot in their middle, make a square of one unit
    // centred on its object.
    const SpriteShape shape{.TextureRect = {0, 0, 2, 2}, .Pivot = {1, 1}, .PixelsPerUnit = 2};
    Sprite solid(std::make_shared<BitmapAtlas>(Bitmap({2, 2}, {0, 0, 255, 255}), false), shape);
    Bitmap holes({2, 2}, {0, 255, 0, 255});
    // Row 0 of this bitmap is drawn at the bottom, so the hole shows at the lower left, at (2.75,
    // -0.25), where the red behind comes through.
    holes.At({0, 0}) = Pixel(0);
    Sprite holed(std::make_shared<BitmapAtlas>(std::move(holes), false), shape);
    Find<SpriteRenderer>("Solid").SetSprite(solid);
    Find<SpriteRenderer>("Faded").SetSprite(solid);
    Find<SpriteRenderer>("Holed").SetSprite(holed);
    std::vector<bool> covers;
    // Each drawing appends to covers, so the expected list holds for a single Photograph.
    Display::DrawingWorld().Subscribe(this, [&](DrawList& list) {
        list.Finish();
        for (const DrawList::Batch& batch : list.Batches())
            covers.push_back(batch.State.Covers);
    });
    Photograph();
    // Solid and Faded share one sprite, so it is the half-clear tint alone that keeps Faded from
    // covering. Holed has a full tint but a clear pixel in its picture.
    EXPECT_EQ(covers, (std::vector<bool>{false, true, false, false})) << "only the solid one, blended by itself";
    EXPECT_EQ(ColorsAt({{-3, 0}, {2.75f, -0.25f}, {3.25f, -0.25f}, {2.75f, 0.25f}}), "BRGG");
    const Pixel faded = PixelAt({0, 0});
    EXPECT_NEAR(faded.r, 128, 1);
    EXPECT_NEAR(faded.b, 128, 1);
}

// The origin is the lower left corner of the map: the last row of text fills y from 0 to 1 and the
// first one 1 to 2.
TEST_F(Sprites, ATilemapIsReadFromItsTopRow) {
    Show(
        R"(  Map: {components: [Tilemap: {tiles: {w: test/white, c: test/corners}, rows: [w., cw], origin: [-1, 0]}]})");
    Photograph();
    EXPECT_EQ(ColorsAt({{-0.5f, 1.5f}, {0.5f, 1.5f}, {-0.8f, 0.8f}, {0.5f, 0.5f}, {0.5f, -0.5f}}), "W.RW.");
}

TEST_F(Sprites, ATrailFollowsItsObjectForAWhileAndNotThroughAPool) {
    Show("  A: {components: [TrailRenderer: {time: 0.5, startWidth: 1, endWidth: 1, endColor: '#ffffff'}]}");
    auto& trail = Find<TrailRenderer>("A");
    // The object ends at x = 3, moving 0.1 a frame. The trail must be gone at -1, passed 40 frames
    // before, and still there at 0.5, passed 25 frames before.
    for (int frame = 0; frame <= 60; ++frame) {
        trail.GetTransform().SetPosition2D({-3 + frame * 0.1f, 0});
        RunFrames();
    }
    // Set once the trail is laid, and still it widens what is there: a width of 1 becomes 2, so
    // the edge lies between 0.9 and 1.1.
    trail.SetWidthMultiplier(2);
    Photograph();
    EXPECT_EQ(ColorsAt({{-1, 0}, {0.5f, 0}, {2.9f, 0.9f}, {2.9f, 1.1f}, {3.2f, 0}}), ".WW..");

    // Switching off has to forget the old points, as when a pooled object is used again. Otherwise
    // a streak would join x = 3 to x = -3 and cross both points read below.
    trail.GetObject().SetActive(false);
    trail.GetTransform().SetPosition2D({-3, 0});
    trail.GetObject().SetActive(true);
    RunFrames(2);
    Photograph();
    EXPECT_EQ(ColorsAt({{0, 0}, {2, 0}}), "..");
}

TEST_F(Sprites, ABorderedSpriteCutToItsInkLooksTheSameAtEverySize) {
    const Sprite& edge = *Content::Load<Sprite>("art/ui/kit/edge");
    // Without this flag on the asset the cut would have nothing to leave out, and the comparison
    // would prove little.
    ASSERT_TRUE(edge.Shape().SliceInk);
    Show("");
    std::vector<SpriteSlice> slices;
    // The handler reads slices by reference at the time of drawing, so giving it new slices and
    // taking another photograph is all a case needs.
    Display::DrawingWorld().Subscribe(this, [&](DrawList& list) {
        for (const SpriteSlice& slice : slices)
            list.Add({.Sprites = &edge.GetAtlas()}, {},
                     {.Corner = {slice.Area.Min(), 0},
                      .Right = {slice.Area.Width, 0, 0},
                      .Up = {0, slice.Area.Height, 0},
                      .Page = static_cast<float>(edge.Shape().Page),
                      .Uv = slice.Uv});
    });
    // Drawn large, at about its size, and small enough to be read from the smallest mip level.
    const std::pair<SpriteDrawMode, float> cases[] = {
        {SpriteDrawMode::Sliced, 12}, {SpriteDrawMode::Sliced, 30}, {SpriteDrawMode::Tiled, 60}};
    for (const auto& [mode, pixelsPerUnit] : cases) {
        const Rect area{-4.3f, -3.1f, 8.7f, 7.3f};
        slices = SliceSprite(edge, mode, area, pixelsPerUnit);
        const std::size_t parts = slices.size();
        Photograph();
        // Copied because the next Photograph replaces Picture.
        const Bitmap whole = Picture;
        slices = SliceSprite(edge, mode, area, pixelsPerUnit, true);
        Photograph();
        EXPECT_TRUE(std::ranges::equal(Picture.Bytes(), whole.Bytes())) << pixelsPerUnit;
        EXPECT_LT(slices.size(), parts) << "the clear middle is left out";
    }
}

TEST_F(Sprites, CookedArtIsDrawnUprightFromTheRightPage) {
    // Two rows of a page, red above green, of which the sprite takes a strip.
    Bitmap rows({2048, 2}, {0, 255, 0, 255});
    rows.Paste(Bitmap({2048, 1}, {255, 0, 0, 255}), {0, 0});
    Data.Write("strip", PackedPage(rows, {2048, 2}));
    // Page 0 is clear, so a figure read from the wrong page would show nothing at all.
    Data.Write("blank", PackedPage(Bitmap({2048, 2}), {2048, 2}));
    Data.Write("art.index", "page field 0 2 blank\npage field 1 2 strip\n"
                            "sprite art/a field 1 4 0 4 2 1 0 1 0 0 0 0 4 2 0 0\n"
                            "sprite art/a/Idle/0 field 0 4 0 4 2 1 0 1 0 0 0 0 4 2 0 0\nclip art/a Idle 7.5 1 1\n");
    const SpritesByAddress art = ReadCookedArt(Data.Path());
    Sprite& figure = *art.at("art/a");
    // The figure is four units wide, and its pivot lies on the bottom edge, one unit from the
    // left.
    EXPECT_EQ(figure.Bounds(), (Rect{-1, 0, 4, 2}));
    EXPECT_EQ(figure.FindClip("Idle")->Rate, 7.5f);
    // A clip finds its frames by address: the figure's, then the clip's name, then the number of
    // the frame.
    EXPECT_EQ(figure.FindClip("Idle")->Frames.at(0).Get(), art.at("art/a/Idle/0").get());

    Show("  A: {position: [0.05, 0.05], components: [SpriteRenderer: {}]}");
    Find<SpriteRenderer>("A").SetSprite(figure);
    Photograph();
    EXPECT_EQ(ColorsAt({{2, 1.55f}, {2, 0.55f}, {-1.5f, 1}}), "RG.");

    // The sprite still asks for page 1, which the index no longer lists; the error has to name the
    // index and the line of the sprite.
    Data.Write("art.index", "page field 0 2 blank\nsprite art/a field 1 4 0 4 2 1 0 1 0 0 0 0 4 2 0 0\n");
    EXPECT_THAT(ErrorOf([&] { ReadCookedArt(Data.Path()); }), HasSubstr("art.index:2: The atlas field has no page 1"));
}

TEST(CookedPages, AnAreaComesFromTheBlocksThatHoldItAndAFaultyFileNamesItself) {
    // Five rows in blocks of two rows and 1024 columns, so that the last row of blocks is a single row. Each pixel
    // holds its row's number, and 10 more right of the middle.
    Bitmap rows({2048, 5});
    for (int row = 0; row < 5; ++row) {
        rows.Paste(Bitmap({1024, 1}, Pixel(row)), {0, row});
        rows.Paste(Bitmap({1024, 1}, Pixel(row + 10)), {1024, row});
    }
    const std::string packed = PackedPage(rows, {1024, 2});
    const TempFolder folder;
    folder.Write("page", packed);
    // Lists the red bytes of an area, row by row. The cast to int makes them print as numbers, not
    // characters.
    const auto numbers = [&](Vec2i corner, Vec2i size) {
        std::string seen;
        for (const Pixel& pixel : ReadPageArea(folder / "page", corner, size))
            seen += ToText(int(pixel.r)) + ' ';
        return seen;
    };
    // Columns 1023 and 1024 and rows 1 to 3 lie across four blocks, so this fails if the pieces
    // are put together wrongly.
    EXPECT_EQ(numbers({1023, 1}, {2, 3}), "1 11 2 12 3 13 ");
    EXPECT_EQ(numbers({2047, 4}, {1, 1}), "14 ");
    const std::vector<Pixel> whole = ReadPageArea(folder / "page", {0, 0}, {2048, 5});
    EXPECT_TRUE(std::ranges::equal(std::as_bytes(std::span(whole)), std::as_bytes(rows.Bytes())));

    EXPECT_THAT(ErrorOf([&] { numbers({0, 4}, {1, 2}); }), HasSubstr("page: it has no row 5"));
    // 2000 + 49 is 2049, one column past the edge.
    EXPECT_THAT(ErrorOf([&] { numbers({2000, 0}, {49, 1}); }), HasSubstr("page: a page has no such place"));
    // Five bytes less damage only the last block, the right half of row 4. The checksum no longer
    // matches either, yet the first block can still be read: ReadPageArea leaves that check to
    // ReadCookedArt.
    folder.Write("page", packed.substr(0, packed.size() - 5));
    EXPECT_EQ(numbers({0, 0}, {1, 2}), "0 1 ") << "only the blocks wanted are read";
    EXPECT_THAT(ErrorOf([&] { numbers({1024, 4}, {1, 1}); }), HasSubstr("page: it ends too soon"));
    // Bare pixels, without the table in front.
    folder.Write("page", std::string(rows.Bytes().begin(), rows.Bytes().end()));
    EXPECT_THAT(ErrorOf([&] { numbers({0, 0}, {1, 1}); }), HasSubstr("page: it is not a page"));
}

TEST_F(Sprites, APageWithOneBitFlippedStopsTheIndexNamingThePage) {
    const TempFolder& folder = Data;
    folder.Write("art.index", "page field 0 2 page\nsprite art/a field 0 4 0 4 2 1 0 1 0 0 0 0 4 2 0 0\n");
    Bitmap rows({2048, 2}, {0, 255, 0, 255});
    rows.Paste(Bitmap({300, 1}, {255, 0, 0, 255}), {0, 1});
    const std::string packed = PackedPage(rows, {1024, 1});
    folder.Write("page", packed);
    // The sound page has to load first, or the errors below could come from something other than
    // the flipped bit.
    EXPECT_EQ(ReadCookedArt(folder.Path()).size(), 1);

    // In the checksum itself, in a block's size, in the first block and in the last byte of the last one.
    for (const std::size_t bit :
         {std::size_t{8 * 11 + 7}, std::size_t{8 * 24 + 1}, std::size_t{8 * 40 + 70}, 8 * packed.size() - 1}) {
        // A new copy each time, so that just one bit differs. Bit 390, for one, is bit 6 of byte
        // 48, inside the first block, as the table of four blocks ends at byte 40.
        std::string flipped = packed;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << bit % 8));
        folder.Write("page", flipped);
        EXPECT_THAT(ErrorOf([&] { ReadCookedArt(folder.Path()); }),
                    HasSubstr((folder / "page").string() + ": its checksum does not match"))
            << bit;
    }
    // An empty page gets a message of its own rather than the one about the checksum.
    folder.Write("page", "");
    EXPECT_THAT(ErrorOf([&] { ReadCookedArt(folder.Path()); }), HasSubstr("page: it is missing or empty"));
}

TEST_F(Sprites, AFiguresFramesAreTheAssetsAtTheirAddresses) {
    // Loaded by its own address before the figure is asked for; the clip must then hold this very
    // asset and not a second one like it.
    const AssetRef<Sprite> early = Content::Load<Sprite>("art/enemies/imp/Move/1");
    const SpriteClip& move = *Content::Load<Sprite>("art/enemies/imp")->FindClip("Move");
    EXPECT_EQ(move.Frames.at(1), early);
    EXPECT_EQ(move.Frames.at(2)->Address(), "art/enemies/imp/Move/2");
    EXPECT_FALSE(Content::Exists("art/enemies/nobody"));
}

} // namespace
} // namespace dravelund
