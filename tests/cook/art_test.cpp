/*
 * Cooks small drawings and settings, and checks the lines of the index and the pixels of the
 * pages. A test writes its sources, expects an empty answer from the cook, and then looks sprites
 * up by address; the lookup reads the sprite's line, then the line of its page, and loads that
 * page. Several tests change a source and cook again in the same folder, so the order of their
 * steps matters.
 */
#include "cook/cook_fixture.h"
#include "engine/render/cooked_art.h"

namespace dravelund {
namespace {

using testing::EndsWith;

// From the highest byte down: alpha, blue, green, red. So 0xff0000ff is opaque red.
constexpr uint32_t Clear = 0, Red = 0xff0000ff, Blue = 0xffff0000;

struct CookedSprite {
    std::string Atlas, Rest;
    // The whole page, 2048 pixels to a row, and not just this sprite's area.
    std::vector<engine::Pixel> Pixels;
    int Page = 0, X = 0, Y = 0, Width = 0, Height = 0;
    float PivotX = 0, PivotY = 0;

    // The pixel at that distance from the pivot, y down as in the drawing.
    uint32_t At(int x, int y) const {
        // The pivot's height counts up from the sprite's bottom, while rows count down. For a
        // sprite 24 high with the pivot at 2, y = -20 is row 24 - 2 - 20 = 2 below its top.
        const int column = X + static_cast<int>(PivotX) + x, row = Y + Height - static_cast<int>(PivotY) + y;
        // Up to 4 pixels outside the sprite are still read, so that tests can look at its padding.
        // Further out the page may hold another sprite, so the answer there is clear.
        if (column < X - 4 || column >= X + Width + 4 || row < Y - 4 || row >= Y + Height + 4) return Clear;
        // As the page's bytes read as a little-endian number.
        const engine::Pixel pixel = Pixels.at(row * 2048 + column);
        return pixel.r | pixel.g << 8 | pixel.b << 16 | uint32_t{pixel.a} << 24;
    }

    // Equal places mean that two sprites share the same pixels on a page.
    std::tuple<int, int, int> Place() const { return {Page, X, Y}; }
};

class CookArt : public CookFixture {
protected:
    // The palette gives blood and frost the same values as Red and Blue above.
    CookArt() { Source("art/_palette.yaml", "{ink: '#000000', blood: '#ff0000', frost: '#0000ff'}"); }

    CookedSprite Sprite(const std::string& address) const {
        std::istringstream fields(Entry("art.index", "sprite " + address));
        CookedSprite s;
        // An address with no line leaves nothing to read, so this throws instead of handing back a
        // sprite of zeros.
        if (!(fields >> s.Atlas >> s.Page >> s.X >> s.Y >> s.Width >> s.Height >> s.PivotX >> s.PivotY))
            throw std::runtime_error("No sprite " + address);
        std::getline(fields >> std::ws, s.Rest);
        std::istringstream page(Entry("art.index", fmt::format("page {} {}", s.Atlas, s.Page)));
        int rows = 0;
        std::string file;
        page >> rows >> file;
        s.Pixels = engine::ReadPageArea(Folder / "cooked" / file, {0, 0}, {2048, rows});
        return s;
    }
};

TEST_F(CookArt, TrimsAroundThePivotAndPremultiplies) {
    // Half-opaque red is stored as 0x80 in both red and alpha. Without premultiplying, red would
    // stay 0xff.
    Source("art/a.svg", R"svg(<svg><rect x="-30" y="-20" width="10" height="20" fill="blood" opacity=".5"/></svg>)svg");
    Source("art/_defs.svg", R"(<svg><filter id="haze" x="-20" y="-20" width="40" height="40">
        <feGaussianBlur stdDeviation="16"/></filter></svg>)");
    Source("art/b.svg", R"svg(<svg><circle r="20" fill="frost" filter="url(#haze)"/></svg>)svg");
    ASSERT_EQ(Cook(), "");

    const CookedSprite a = Sprite("art/a");
    // The 10 by 20 rectangle gets 2 clear pixels on each side. Its left edge is 30 from the pivot,
    // which makes 32, and its bottom lies level with the pivot, which makes 2.
    EXPECT_EQ(std::tuple(a.Atlas, a.Width, a.Height, a.PivotX, a.PivotY), std::tuple("field", 14, 24, 32.f, 2.f));
    EXPECT_EQ(a.At(-30, -20), 0x80000080);
    EXPECT_EQ(a.At(-31, -20), Clear);
    // 26 pixels beyond the circle's edge, where the blur still leaves some colour.
    EXPECT_NE(Sprite("art/b").At(-46, 0), Clear) << "a wide glow is not cut off";
}

TEST_F(CookArt, SheetsInheritSettingsAndKeepTheirFrames) {
    Source("art/ui/_folder.yaml", "{atlas: ui, scale: 2, ppu: 100}");
    Source("art/ui/kit/parts.svg", R"(<svg viewBox="0 0 20 10" fill="frost">
        <symbol id="panel" border="1 2 3 4"><rect width="5" height="10"/></symbol>
        <symbol id="twin"><use href="#panel"/></symbol>
        <symbol id="_hidden"><rect width="1" height="1"/></symbol></svg>)");
    ASSERT_EQ(Cook(), "");

    const CookedSprite panel = Sprite("art/ui/kit/parts/panel");
    EXPECT_EQ(std::tuple(panel.Atlas, panel.PivotX, panel.PivotY), std::tuple("ui", 20.f, 10.f));
    // 100 is the folder's ppu; the border 1 2 3 4 and the view of 20 by 10 are doubled by its
    // scale.
    EXPECT_EQ(panel.Rest, "100 2 4 6 8 40 20 0 0");
    // With the pivot 20 from the left, -24 is the fourth column outside the sprite, the furthest
    // that At reads.
    EXPECT_EQ(panel.At(-24, -14), Blue) << "the edge is repeated into the padding";
    // The twin draws the same picture, so it is stored once.
    EXPECT_EQ(Sprite("art/ui/kit/parts/twin").Place(), panel.Place());
    EXPECT_EQ(Entry("art.index", "sprite art/ui/kit/parts/_hidden"), "");
}

TEST_F(CookArt, EachPartOfABorderedSpriteKnowsWhatItsInkCanTint) {
    // A ring 4 wide: the ink reaches 8 further once filtered, so the middle is clear and the sides are cut to 12.
    Source("art/ring.svg", R"(<svg viewBox="0 0 48 48" border="16">
        <path d="M0 0H48V48H0ZM4 4V44H44V4Z" fill="ink" fill-rule="evenodd"/></svg>)");
    Source("art/dot.svg", R"(<svg><rect width="4" height="4" fill="ink"/></svg>)");
    ASSERT_EQ(Cook(), "");
    // Nine areas of x, y, width and height, row by row. The ink reaches 4 + 8 = 12 inwards, so the
    // top middle is 16 by 12, the right side starts at 48 - 12 = 36, and the centre is empty.
    EXPECT_EQ(Entry("art.index", "ink art/ring"), "0 0 16 16 16 0 16 12 32 0 16 16 "
                                                  "0 16 12 16 0 0 0 0 36 16 12 16 "
                                                  "0 32 16 16 16 36 16 12 32 32 16 16");
    // Shows that the dot was cooked, so that its missing ink line below means something.
    EXPECT_NE(Entry("art.index", "sprite art/dot"), "");
    EXPECT_EQ(Entry("art.index", "ink art/dot"), "") << "only bordered sprites";
}

TEST_F(CookArt, TilesWrapAround) {
    Source("art/tile.svg", R"(<svg width="16" height="16" tile="true" pivot="0 0">
        <rect width="16" height="16" fill="frost"/><rect x="15" y="4" width="3" height="2" fill="blood"/></svg>)");
    ASSERT_EQ(Cook(), "");
    const CookedSprite tile = Sprite("art/tile");
    // The red bar covers columns 15 to 17 of a tile 16 wide, so it comes back at columns 0 and 1.
    // Column -1 is padding that repeats column 15, and column -2 repeats the blue of 14.
    EXPECT_EQ((std::vector{tile.At(-2, 4), tile.At(-1, 4), tile.At(1, 4), tile.At(2, 4)}),
              (std::vector{Blue, Red, Red, Blue}));
}

// A picture cut into pieces at fractional places, with a blur across every cut: each piece is the whole picture's own
// pixels there, so that the pieces meet without a seam and no row or column of the picture is lost between them.
TEST_F(CookArt, PiecesOfAPictureAreCutFromItWhole) {
    constexpr int Columns = 2, Rows = 3;
    std::string pieces;
    for (int piece = 0; piece < Columns * Rows; ++piece) {
        const int row = piece / Columns;
        // A row is 50 / 3 = 16.667 high, so the cuts at 16.667 and 33.333 fall within a pixel.
        pieces += fmt::format(R"(<symbol id="p{}" viewBox="{} {:.3f} 30 16.667"><use href="#art"/></symbol>)", piece,
                              piece % Columns * 30, 50.0 / Rows * row);
    }
    Source("art/picture.svg", R"svg(<svg picture="0 0 60 50"><defs>
        <filter id="soft" filterUnits="userSpaceOnUse" x="-100" y="-100" width="300" height="300">
          <feGaussianBlur stdDeviation="4"/></filter>
        <g id="art"><rect width="60" height="50" fill="ink"/><circle cx="30" cy="25" r="20" fill="frost" filter="url(#soft)"/></g>
        </defs><symbol id="whole" viewBox="0 0 60 50"><use href="#art"/></symbol>)svg" +
                                  pieces + "</svg>");
    ASSERT_EQ(Cook(), "");

    const CookedSprite whole = Sprite("art/picture/whole");
    // Counts from the sprite's corner, not from its pivot as At does, so that a piece can be laid
    // over the whole.
    const auto pixel = [](const CookedSprite& s, int x, int y) { return s.Pixels.at((s.Y + y) * 2048 + s.X + x); };
    int top = 0;
    for (int row = 0; row < Rows; ++row) {
        // The offsets are summed from the sizes that the pieces really got, since rows of a
        // fractional height need not come out equally high.
        int left = 0, height = 0;
        for (int column = 0; column < Columns; ++column) {
            const CookedSprite piece = Sprite(fmt::format("art/picture/p{}", row * Columns + column));
            int worst = 0;
            for (int y = 0; y < piece.Height; ++y)
                for (int x = 0; x < piece.Width; ++x) {
                    // Signed numbers, so that a difference may fall below zero before abs takes
                    // its size.
                    const glm::ivec4 difference =
                        glm::abs(glm::ivec4(pixel(piece, x, y)) - glm::ivec4(pixel(whole, left + x, top + y)));
                    worst = std::max({worst, difference.r, difference.g, difference.b, difference.a});
                }
            EXPECT_LE(worst, 2) << "piece " << row * Columns + column;
            left += piece.Width;
            height = piece.Height;
        }
        // The pieces must add up to the whole exactly: a lost or doubled column would show here
        // even where the colours happen to agree.
        EXPECT_EQ(left, whole.Width) << "row " << row;
        top += height;
    }
    EXPECT_EQ(top, whole.Height);
}

TEST_F(CookArt, PosesTurnPartsAboutTheirJointsAndGrowWithTheFigure) {
    // The table may name a part that the drawing lacks, here absent, and the cook still succeeds.
    Source("art/_poses/waver.yaml", R"(
joints: {arm: left}
Wave: {frames: 3, rate: 5, arm: {turn: [0, 180]}, absent: {x: 3}}
Hop: {frames: 4, loop: true, all: {y: [0, -10]}}
Unwanted: {frames: 1})");
    Source("art/man.svg", R"svg(<svg poses="waver"><rect y="-128" width="4" height="128" fill="frost"/>
        <g transform="translate(20 -60)"><rect id="arm" y="-2" width="40" height="4" fill="blood"/></g>
        <clips>
          Unwanted: ~
          Vanish: {like: Wave, arm: {scale: [1, 0]}}
        </clips></svg>)svg");
    ASSERT_EQ(Cook(), "");

    // The rate, whether it loops, and the number of frames. Hop gives no rate and gets 12.
    EXPECT_EQ(Entry("art.index", "clip art/man Wave"), "5 0 3");
    EXPECT_EQ(Entry("art.index", "clip art/man Hop"), "12 1 4");
    // The drawing's own clips set it to nothing, which drops the clip that the table offers.
    EXPECT_EQ(Entry("art.index", "clip art/man Unwanted"), "");
    // Frame 1 of 3 is halfway from 0 to 180, a quarter turn: the arm now points down from its left
    // end, and the place where its far end lay is clear.
    EXPECT_EQ(Sprite("art/man/Wave/1").At(24, -26), Red);
    EXPECT_EQ(Sprite("art/man/Wave/1").At(55, -60), Clear);
    // The table's 10 up becomes 20 for this figure of 128. The picture stays as it is and the
    // pivot moves, which is why frames 0 and 1 can share one place.
    EXPECT_EQ(Sprite("art/man/Hop/2").PivotY, 2 - 20);
    EXPECT_THAT(Sprite("art/man/Hop/2").Rest, EndsWith("64 152 0 20"));
    EXPECT_EQ(Sprite("art/man/Hop/1").Place(), Sprite("art/man/Hop/0").Place());
    // At the last frame the arm is scaled to nothing, leaving the body's 4 and 2 clear pixels on
    // each side.
    EXPECT_EQ(Sprite("art/man/Vanish/2").Width, 8);
}

TEST_F(CookArt, SkinsAndUsesFollowTheirOriginal) {
    // Writes the same file at another width, so that a second call changes what the skin and the
    // comic are made from.
    const auto original = [&](int width) {
        Source("art/man.svg",
               fmt::format(R"svg(<svg><linearGradient id="paint"><stop stop-color="blood"/></linearGradient>
            <g id="head"><rect width="{}" height="4" fill="url(#paint)"/></g><rect y="8" width="4" height="4"/>
            <clips>Nod: {{frames: 1, head: {{y: 20}}}}</clips></svg>)svg",
                           width));
    };
    original(4);
    Source("art/skin.svg", R"(<svg like="art/man" recolour="blood frost">
        <rect into="head" x="-4" width="4" height="4" fill="blood"/></svg>)");
    Source("art/comic.svg", R"svg(<svg><use href="art/man#head" clip="Nod" transform="scale(2)"/>
        <use href="art/skin" x="50"/></svg>)svg");
    ASSERT_EQ(Cook(), "");

    const CookedSprite skin = Sprite("art/skin/Nod/0"), comic = Sprite("art/comic");
    // The head is moved down by 20, and the added rectangle goes with it. The recolouring turns
    // the original's red to blue but leaves the skin's own red.
    EXPECT_EQ(std::pair(skin.At(1, 21), skin.At(-2, 21)), std::pair(Blue, Red));
    // The head at 20 to 24 is doubled to 40 to 48, so (7, 47) is its last pixel. At (1, 17) the
    // original's second rectangle would show if more than the head were drawn.
    EXPECT_EQ(std::tuple(comic.At(7, 47), comic.At(1, 17), comic.At(51, 1)), std::tuple(Red, Clear, Blue));

    original(10);
    ASSERT_EQ(Cook(), "");
    // Just the original changed, yet the comic follows: the width of 10 doubled ends at 19.
    EXPECT_EQ(Sprite("art/comic").At(19, 47), Red);
}

TEST_F(CookArt, SpillsOntoMorePagesAndRedoesOnlyWhatChanged) {
    // At 2040 wide, the two cannot lie side by side on a page of 2048, and together they are 2100
    // high, so one goes to a second page.
    Source("art/a.svg", R"(<svg width="2040" height="1100"><rect width="100%" height="100%" fill="blood"/></svg>)");
    Source("art/b.svg", R"(<svg width="2040" height="1000"><rect width="100%" height="100%" fill="frost"/></svg>)");
    ASSERT_EQ(Cook(), "");
    EXPECT_EQ(std::pair(Sprite("art/a").At(1019, 549), Sprite("art/b").At(0, 0)), std::pair(Red, Blue));

    const auto written = [&](const char* file) { return last_write_time(Folder / "cooked" / file); };
    const auto index = written("art.index"), page = written("pages/field-0.rgba.zst");
    ASSERT_EQ(Cook(), "");
    // With no source changed, the index is not even written again.
    EXPECT_EQ(written("art.index"), index);

    // A missing page is made again, though its sources are the same.
    remove(Folder / "cooked/pages/field-1.rgba.zst");
    ASSERT_EQ(Cook(), "");
    EXPECT_EQ(Sprite("art/b").At(0, 0), Blue);

    remove(Folder / "content/art/b.svg");
    ASSERT_EQ(Cook(), "");
    // Removing one drawing deletes the page it left empty and does not rewrite the other.
    EXPECT_EQ(written("pages/field-0.rgba.zst"), page);
    EXPECT_FALSE(exists(Folder / "cooked/pages/field-1.rgba.zst"));

    // The drawing itself is untouched here; the new palette alone must cause it to be cooked
    // again.
    Source("art/_palette.yaml", "blood: '#0000ff'");
    ASSERT_EQ(Cook(), "");
    EXPECT_EQ(Sprite("art/a").At(0, 0), Blue);

    EXPECT_EQ(Cook("sheet art/ sheet.png --zoom 0.1"), "");
    // The first byte of a PNG file is not a letter; the name follows it.
    EXPECT_EQ(Read("sheet.png").substr(1, 3), "PNG");
}

TEST_F(CookArt, NamesTheFileAndTheMistake) {
    // Each row gives a file, its contents and words that the refusal must hold. A circle of radius
    // 1500 is 3000 across, wider than a page, and a border of 5 on both sides needs 10 of a view
    // of 8. A drawing's own clip may not name a part it lacks, unlike a shared pose table.
    ExpectRefused({
        {"art/a.svg", "<svg>\n<g>\n</svg>", "line 3"},
        {"art/a.svg", "<svg/>", "nothing visible"},
        {"art/a.svg", "<svg><circle r='4' fill='blod'/></svg>", "'blod' is not a colour"},
        {"art/a.svg", "<svg><circle r='4' fill='#12345'/></svg>", "'#12345' is not a colour"},
        {"art/a.svg", "<svg><circle r='4' filter='url(#glo)'/></svg>", "'glo'"},
        {"art/a.svg", "<svg><circle r='1500'/></svg>", "too large"},
        {"art/a.svg", "<svg poses='swimmer'/>", "no pose table"},
        {"art/a.svg", "<svg><clips>Idle: {hed: {x: 1}}</clips></svg>", "'hed'"},
        {"art/a.svg", "<svg><clips>Idle: {all: {spin: 1}}</clips></svg>", "'spin' is not one of"},
        {"art/a.svg", "<svg><use href='art/a'/></svg>", "in a circle"},
        {"art/a.svg", "<svg like='art/nobody'/>", "art/nobody: there is no such drawing"},
        {"art/a.svg", "<svg viewBox='0 0 8 8' border='5'/>", "border"},
        {"art/a.svg", "<svg picture='0 0 8 8'><circle r='4'/></svg>", "a piece of a picture needs a viewBox"},
        {"art/a b.svg", "<svg/>", "is no name"},
        {"art/_folder.yaml", "atlass: ui", "'atlass'"},
    });
}

} // namespace
} // namespace dravelund
