/*
 * Draws paintings into PNG files with cairo. For a contact sheet, the paintings become strips,
 * LayOut gives every frame its cell, and only then is the surface made, because its height comes
 * from the layout. A single picture skips the strips and centres one still on a transparent
 * square. Both ways end in DrawFrame and WritePng. The strips point into the vector of paintings,
 * which must therefore stay alive and unchanged until the drawing is done.
 */
#include "cook/art/contact_sheet.h"

#include "cook/art/painting.h"
#include "cook/errors.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

namespace dravelund::cook {
namespace {

// LayOut runs before there is a canvas to measure text on, so it reckons LetterWidth pixels for
// each character of a label.
constexpr int SheetWidth = 1800, Gap = 12, LabelHeight = 18, LetterWidth = 7;

// A labelled row of frames: a still, or one clip. A tile is shown two by two, which reveals its seams.
struct Strip {
    const Painting* Owner;
    std::string Label;
    std::vector<Frame> Frames;
    // Empty until LayOut adds one cell for each frame, in the same order.
    std::vector<Box> Cells;
};

std::vector<Strip> StripsOf(const std::vector<Painting>& paintings, const std::string& prefix) {
    std::vector<Strip> strips;
    for (const Painting& painting : paintings) {
        // Drops the folders that the prefix already names: with the prefix art/trees/oa,
        // art/trees/oak is labelled oak. Without a slash, npos + 1 wraps to 0 and the whole
        // address stays.
        const std::string name = painting.Address.substr(prefix.rfind('/') + 1);
        strips.push_back({&painting, name, {painting.Rest}});
        for (const PaintedClip& clip : painting.Clips)
            strips.push_back(
                {&painting, fmt::format("{} {:g}/s{}", clip.Name, clip.Rate, clip.Loop ? " loop" : ""), clip.Frames});
    }
    return strips;
}

// Flows the strips like words, a figure starting its own line. Returns the height of the sheet.
double LayOut(std::vector<Strip>& strips, double zoom) {
    double x = Gap, y = Gap + LabelHeight, bottom = 0;
    // Does nothing at the start of a line, so a strip that is too wide for the sheet leaves no
    // empty line behind.
    const auto newLine = [&] {
        if (x == Gap) return;
        x = Gap;
        y = bottom + Gap + LabelHeight;
    };
    const Painting* previous = strips.front().Owner;
    for (Strip& strip : strips) {
        const Area extent = Extent(strip.Frames);
        const double size = zoom * (strip.Owner->Tile ? 2 : 1), width = extent.Width * size,
                     height = extent.Height * size;
        const double labelWidth = strip.Label.size() * LetterWidth;
        // Stills follow each other on one line. A break comes only between two paintings of which
        // at least one has clips.
        if (strip.Owner != previous && (!previous->Clips.empty() || !strip.Owner->Clips.empty())) newLine();
        // A strip moves to a new line as a whole if it can. One that is longer than a full line is
        // broken between frames in the loop below.
        if (x + std::max(width * strip.Frames.size(), labelWidth) > SheetWidth) newLine();
        const double labelEnd = x + labelWidth;
        while (strip.Cells.size() < strip.Frames.size()) {
            if (x + width > SheetWidth) newLine();
            strip.Cells.push_back({x, y, width, height});
            bottom = std::max(bottom, y + height);
            x += width;
        }
        // Keeps the next strip clear of a label that is wider than its frames. A frame 32 wide at
        // x = 12 ends at 44, but ten letters end at 82, so the next strip starts at 94.
        x = std::max(x, labelEnd) + Gap;
        previous = strip.Owner;
    }
    return bottom + Gap;
}

// Fills `cell` with the frame, its extent's corner at the cell's, enlarged `zoom` times.
void DrawFrame(cairo_t* canvas, const Painting& painting, const Frame& frame, const Area& extent, const Box& cell,
               double zoom) {
    const Area place = frame.Place;
    std::vector<uint32_t> pixels = painting.Pixels(frame);
    std::ranges::transform(pixels, pixels.begin(), SwapRedAndBlue);
    // Cairo reads the pixels in place without copying them, so the vector must outlive this
    // surface.
    cairo_surface_t* image =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                            place.Width, place.Height, place.Width * 4);
    cairo_save(canvas);
    // The path is laid down before the scaling, so the cell is measured in pixels of the sheet and
    // the image in pixels of the frame.
    cairo_rectangle(canvas, cell.X, cell.Y, cell.Width, cell.Height);
    cairo_translate(canvas, cell.X, cell.Y);
    cairo_scale(canvas, zoom, zoom);
    // Each frame keeps its offset within the common extent, so a clip's frames line up from cell
    // to cell.
    cairo_set_source_surface(canvas, image, place.X - extent.X, place.Y - extent.Y);
    if (painting.Tile) cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_REPEAT);
    cairo_fill(canvas);
    // Also brings back the caller's source colour, which the sheet's labels are written in.
    cairo_restore(canvas);
    cairo_surface_destroy(image);
}

void DrawFrame(cairo_t* canvas, const Strip& strip, size_t index, double zoom) {
    DrawFrame(canvas, *strip.Owner, strip.Frames[index], Extent(strip.Frames), strip.Cells[index], zoom);
}

void WritePng(cairo_surface_t* surface, const Path& picture) {
    if (const cairo_status_t status = cairo_surface_write_to_png(surface, picture.c_str()))
        Fail("{}: {}", picture.string(), cairo_status_to_string(status));
}

} // namespace

void WriteContactSheet(const Kitchen& kitchen, std::string prefix, double zoom, const Path& picture) {
    // Lets the path of a file serve as a prefix: content/art/oak.svg becomes art/oak.
    if (prefix.starts_with("content/")) prefix.erase(0, prefix.find('/') + 1);
    if (prefix.ends_with(".svg")) prefix.erase(prefix.rfind('.'));
    const std::vector<Painting> paintings = PaintAll(kitchen, prefix);
    if (paintings.empty()) Fail("no drawing's address starts with '{}'", prefix);
    std::vector<Strip> strips = StripsOf(paintings, prefix);
    const int height = static_cast<int>(LayOut(strips, zoom));

    const std::shared_ptr<cairo_surface_t> sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, SheetWidth, height),
                                                 cairo_surface_destroy);
    const std::shared_ptr<cairo_t> owned(cairo_create(sheet.get()), cairo_destroy);
    cairo_t* canvas = owned.get();
    cairo_set_source_rgb(canvas, 0.22, 0.165, 0.235);
    cairo_paint(canvas);
    cairo_set_source_rgb(canvas, 0.94, 0.89, 0.78);
    cairo_select_font_face(canvas, "Roboto Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas, 14);
    for (const Strip& strip : strips) {
        for (size_t index = 0; index < strip.Frames.size(); ++index)
            DrawFrame(canvas, strip, index, zoom);
        cairo_move_to(canvas, strip.Cells[0].X, strip.Cells[0].Y - 5);
        cairo_show_text(canvas, strip.Label.c_str());
    }
    WritePng(sheet.get(), picture);
}

void WritePicture(const Kitchen& kitchen, const std::string& address, int size, const Path& picture) {
    const std::vector<Painting> paintings = PaintAll(kitchen, address);
    // PaintAll goes by prefix and may return art/oaken for art/oak as well, so the exact address
    // is picked here.
    const auto painting = std::ranges::find(paintings, address, &Painting::Address);
    if (painting == paintings.end()) Fail("there is no drawing '{}'", address);

    const Area extent = painting->Rest.Place;
    // The longer side fills the square. For a still of 48 by 64 and a size of 256 the zoom is 4,
    // the width 192, and 32 pixels stay free on the left and right.
    const double zoom = size / static_cast<double>(std::max(extent.Width, extent.Height));
    const double width = extent.Width * zoom, height = extent.Height * zoom;
    const std::shared_ptr<cairo_surface_t> square(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size),
                                                  cairo_surface_destroy);
    const std::shared_ptr<cairo_t> canvas(cairo_create(square.get()), cairo_destroy);
    cairo_set_antialias(canvas.get(), CAIRO_ANTIALIAS_GOOD);
    DrawFrame(canvas.get(), *painting, painting->Rest, extent, {(size - width) / 2, (size - height) / 2, width, height},
              zoom);
    WritePng(square.get(), picture);
}

} // namespace dravelund::cook
