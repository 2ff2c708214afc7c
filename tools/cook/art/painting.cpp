/*
 * Turns the drawings of the library into pixels and keeps those in cache files, one for each set
 * of inputs. PaintAll composes a drawing, checks its settings, asks the kitchen for the entry that
 * belongs to the drawing's inputs, and has PaintEntry make it when it is needed. ReadEntry then
 * reads back only the table of that entry, so a Painting holds places, hashes and offsets, and
 * Painting::Pixels fetches the pixels of one frame later. PaintEntry and ReadEntry share one
 * format and have to change together.
 */
#include "cook/art/painting.h"

#include "cook/art/figure.h"
#include "cook/art/library.h"
#include "cook/errors.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace dravelund::cook {
namespace {

// Rounds to the nearest whole pixel, with halves going away from zero: 1.5 gives 2 and -1.5 gives
// -2.
int Pixels(double units, double scale) {
    return static_cast<int>(std::lround(units * scale));
}

// Repeats each shape in the eight neighbouring tiles, so that what leaves one edge enters at the other.
void WrapAround(Element& body, const Box& frame) {
    // The copies are gathered apart because the loop still reads the list that they replace. The
    // nine copies of a shape stay together, so shapes keep their stacking order. In a frame 64
    // wide from 0, a shape from 60 to 70 also appears at -4 to 6, which fills in the 6 units cut
    // off at the right. The body must have at least one child, as only the last one is repeated.
    std::vector<Element> copies;
    for (const Element& shape : body.Children.back().Children)
        for (int y : {-1, 0, 1})
            for (int x : {-1, 0, 1})
                copies.push_back({"g",
                                  {{"transform", fmt::format("translate({} {})", x * frame.Width, y * frame.Height)}},
                                  {shape}});
    body.Children.back().Children = std::move(copies);
}

// The pixels whose middles lie in the box, so that boxes that meet in the drawing meet in pixels too.
Area PixelArea(const Box& box, double scale) {
    // Both edges are rounded and the size is their difference. At scale 1, boxes from 0 to 1.5 and
    // from 1.5 to 3 become pixels 0 to 2 and 2 to 3, without a gap or an overlap. Rounding the
    // widths instead would make both 2 wide.
    const int x = Pixels(box.X, scale), y = Pixels(box.Y, scale);
    return {x, y, Pixels(box.X + box.Width, scale) - x, Pixels(box.Y + box.Height, scale) - y};
}

// Takes the body by value because WrapAround rewrites it, which has to happen before the body is
// turned into XML. Without a frame the size follows from what is visible.
Image PaintBody(const Drawing& drawing, Element body) {
    const double scale = drawing.Scale();
    const std::optional<Box> frame = drawing.Frame();
    if (!frame) return PaintTrimmed(drawing.Defs.ToXml() + body.ToXml(), scale);
    if (drawing.IsTile()) WrapAround(body, *frame);
    const std::string elements = drawing.Defs.ToXml() + body.ToXml();
    // A piece is cut from its whole picture, so that the pixels along its edges go on into its neighbours'.
    if (const std::optional<Box> picture = drawing.Picture())
        return PaintCut(elements, PixelArea(*frame, scale), PixelArea(*picture, scale), scale);
    // The size is rounded by itself here, so it does not depend on where the frame starts. At
    // scale 1, a frame from 0.4 that is 10.3 wide becomes 10 pixels wide, where PixelArea would
    // give 11.
    const Area area{Pixels(frame->X, scale), Pixels(frame->Y, scale), Pixels(frame->Width, scale),
                    Pixels(frame->Height, scale)};
    return Paint(elements, area, scale);
}

// A cache entry is the length of a table, the table as text, and then the pixels of the frames that it lists.
constexpr size_t LengthDigits = 8;

// Writes the resting picture first and then, for each clip, a line about the clip followed by one
// line for each of its frames. ReadEntry relies on this order.
std::string PaintEntry(const Drawing& drawing) {
    const Figure figure(drawing);
    std::string table, pixels;
    const auto add = [&](const Element& body) {
        const Image image = PaintBody(drawing, body);
        const Area& place = image.Place;
        if (std::max(place.Width, place.Height) > LargestSprite)
            Fail("{} x {} pixels is too large: the most is {} a side", place.Width, place.Height, LargestSprite);
        // The offset is taken before the pixels are appended, so it counts from the start of the
        // pixel block. The length of the table is not known yet; ReadEntry adds it.
        table += fmt::format("{} {} {} {} {} {}\n", place.X, place.Y, place.Width, place.Height,
                             std::hash<std::string_view>{}(BytesOf(image.Pixels)), pixels.size());
        pixels += BytesOf(image.Pixels);
    };
    add(drawing.Body);
    for (const Clip& clip : figure.AllPoses().Clips) {
        table += fmt::format("{} {} {:d} {}\n", clip.Name, clip.Rate, clip.Loop, clip.Frames);
        for (int frame = 0; frame < clip.Frames; ++frame)
            add(figure.Posed(clip, frame));
    }
    // Clear pixels are zero in all four bytes, so one other byte anywhere, at rest or in a clip,
    // is enough to pass.
    if (pixels.find_first_not_of('\0') == pixels.npos) Fail("nothing visible is drawn");
    // The length is padded with spaces to 8 characters, so 95 is written as six spaces and "95",
    // and the table always starts at byte 8.
    return fmt::format("{:{}}", table.size(), LengthDigits) + table + pixels;
}

// Fills Rest and Clips from painting.CacheFile, which must be set before.
void ReadEntry(Painting& painting) {
    const size_t length = std::stoul(ReadFile(painting.CacheFile, 0, LengthDigits));
    std::istringstream table(ReadFile(painting.CacheFile, LengthDigits, length));
    const auto readFrame = [&] {
        Frame frame;
        table >> frame.Place.X >> frame.Place.Y >> frame.Place.Width >> frame.Place.Height >> frame.Hash >>
            frame.Offset;
        // Makes the offset count from the start of the file: with a table of 95 bytes, offset 0
        // becomes 8 + 95 = 103.
        frame.Offset += LengthDigits + length;
        return frame;
    };
    painting.Rest = readFrame();
    PaintedClip clip;
    // At the end of the table no name can be read, which ends the loop. The count tells how many
    // of the lines that follow are frames of this clip.
    for (size_t count; table >> clip.Name >> clip.Rate >> clip.Loop >> count;) {
        clip.Frames.resize(count);
        std::ranges::generate(clip.Frames, readFrame);
        painting.Clips.push_back(clip);
    }
}

// The text that a cache entry belongs to. Whatever changes the pixels or the clips must be part of
// it, or an old entry would be taken for a changed drawing. Pose tables count by their text, not
// by their name.
std::string InputsOf(const Drawing& drawing) {
    std::string inputs = Element{"drawing", drawing.Settings, {drawing.Defs, drawing.Body}}.ToXml();
    for (const auto& [name, yaml] : drawing.PoseTables)
        inputs += "<poses>" + yaml;
    for (const std::string& yaml : drawing.OwnClips)
        inputs += "<clips>" + yaml;
    return inputs;
}

std::array<int, 4> BorderOf(const Drawing& drawing) {
    // One number stands for all four sides, since index % 1 is always 0; otherwise four are
    // expected.
    const size_t count = Words(drawing.Setting("border")).size() == 1 ? 1 : 4;
    const auto units = drawing.Values("border", count);
    if (!units) return {};
    const std::optional<Box> frame = drawing.Frame();
    // Sides 0 and 2 share the width, 1 and 3 the height. In a frame 20 wide a border of 8 fits, as
    // 8 + 8 = 16, but one of 11 does not.
    const auto side = [&](size_t index) { return (*units)[index % count]; };
    if (!frame || std::ranges::min(*units) < 0 || side(0) + side(2) > frame->Width || side(1) + side(3) > frame->Height)
        Fail("the border needs a viewBox that it fits in");
    const double scale = drawing.Scale();
    return {Pixels(side(0), scale), Pixels(side(1), scale), Pixels(side(2), scale), Pixels(side(3), scale)};
}

// Runs before anything is painted, so that PaintBody can count on a tile or a piece of a picture
// having a frame.
void ReadSettings(const Drawing& drawing, Painting& painting) {
    painting.Atlas = drawing.Setting("atlas").empty() ? "field" : drawing.Setting("atlas");
    if (painting.Atlas != "field" && painting.Atlas != "ui" && painting.Atlas != "pictures")
        Fail("atlas '{}' is not field, ui or pictures", painting.Atlas);
    painting.PixelsPerUnit = drawing.Values("ppu", 1).value_or(std::vector{64.0})[0];
    if (painting.PixelsPerUnit <= 0) Fail("ppu must be above 0");
    painting.Tile = drawing.IsTile();
    if (painting.Tile && !drawing.Frame()) Fail("a tile needs a viewBox");
    if (drawing.Picture() && !drawing.Frame()) Fail("a piece of a picture needs a viewBox");
    painting.Border = BorderOf(drawing);

    // Without a viewBox the box is all zeros, so the pivot falls on the drawing's origin unless
    // the drawing sets one. With a viewBox it is the middle: for "0 0 40 20" at scale 2 that is
    // 20, 10 in units and 40, 20 in pixels. It is not rounded.
    const Box frame = drawing.Frame().value_or(Box{});
    const auto pivot =
        drawing.Values("pivot", 2).value_or(std::vector{frame.X + frame.Width / 2, frame.Y + frame.Height / 2});
    painting.PivotX = pivot[0] * drawing.Scale();
    painting.PivotY = pivot[1] * drawing.Scale();
}

} // namespace

// The frame must belong to this painting, because its offset counts within this CacheFile.
std::vector<uint32_t> Painting::Pixels(const Frame& frame) const {
    return ValuesOf<uint32_t>(
        ReadFile(CacheFile, frame.Offset, sizeof(uint32_t) * frame.Place.Width * frame.Place.Height));
}

std::vector<Painting> PaintAll(const Kitchen& kitchen, std::string_view prefix) {
    const Library library(kitchen.Content);
    std::vector<Painting> paintings;
    for (const std::string& address : library.Addresses())
        if (address.starts_with(prefix)) paintings.push_back({address});
    // The list is complete before the threads start, and each of them writes only to the element
    // of its own index. So no lock is needed, and the order stays that of the addresses.
    InParallel(paintings.size(), [&](size_t index) {
        Painting& painting = paintings[index];
        Within(library.Origin(painting.Address), [&] {
            const Drawing drawing = library.Compose(painting.Address);
            ReadSettings(drawing, painting);
            painting.CacheFile = kitchen.Cached(InputsOf(drawing), [&] { return PaintEntry(drawing); });
            ReadEntry(painting);
        });
    });
    return paintings;
}

// Starts from an empty area, which United replaces with the first frame's place. No frames give an
// empty area.
Area Extent(const std::vector<Frame>& frames) {
    Area extent;
    for (const Frame& frame : frames)
        extent = extent.United(frame.Place);
    return extent;
}

} // namespace dravelund::cook
