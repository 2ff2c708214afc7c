/*
 * Paints SVG elements with librsvg and cairo and hands back pixels placed relative to the
 * drawing's origin. Each way in wraps the elements in a root through Load. PaintCut and
 * PaintTrimmed both paint a larger canvas with Paint and then crop it. Scale is the number of
 * pixels to a unit: an Area is in pixels, a Box in units.
 */
#include "cook/art/raster.h"

#include "cook/errors.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

namespace dravelund::cook {
namespace {

// Keeps the edges of a turned quad smooth and leaves room for an outline.
constexpr int ClearMargin = 2;
// Out of 255. Pixels with an alpha of 1 or 2 count as clear when a picture is trimmed.
constexpr uint32_t FaintestAlpha = 3;

void Check(GError* error) {
    if (!error) return;
    // Copied first, because freeing the error frees its message too.
    const std::string message = error->message;
    g_error_free(error);
    Fail("{}", message);
}

// The size is in pixels and the viewBox in units, which does both the scaling and the shift. The
// area {-10, 0, 40, 20} at scale 2 gets the viewBox "-5 0 20 10". The elements go in as they are,
// so they must already be escaped.
std::shared_ptr<RsvgHandle> Load(const std::string& elements, const Area& area, double scale) {
    const std::string xml = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}">{}</svg>)", area.Width,
        area.Height, area.X / scale, area.Y / scale, area.Width / scale, area.Height / scale, elements);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error);
    Check(error);
    return {handle, g_object_unref};
}

// Counted from the drawing's origin, like the image's place. The width is 0 when nothing is
// visible.
Area VisibleArea(const Image& image) {
    const Area& place = image.Place;
    Area visible;
    for (int y = 0; y < place.Height; ++y)
        for (int x = 0; x < place.Width; ++x)
            if (image.Pixels[y * place.Width + x] >> 24 >= FaintestAlpha)
                visible = visible.United({place.X + x, place.Y + y, 1, 1});
    return visible;
}

bool Contains(const Area& outer, const Area& inner) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

// The area must lie within the image.
Image Cropped(const Image& image, const Area& area) {
    Image result{area};
    for (int y = area.Y; y < area.Bottom(); ++y) {
        // For an image placed at -10, -10 that is 40 wide, the row of an area at 0, 0 starts at
        // pixel 10 * 40 + 10 = 410.
        const auto row = image.Pixels.begin() + (y - image.Place.Y) * image.Place.Width + (area.X - image.Place.X);
        result.Pixels.insert(result.Pixels.end(), row, row + area.Width);
    }
    return result;
}

// The limits keep the conversion to int defined for huge shapes. Fractions are cut off, so the
// result may fall short by a pixel, which the room in PaintTrimmed makes up for.
Area Covering(const Box& box, double scale) {
    const auto pixels = [&](double units) { return static_cast<int>(std::clamp(units * scale, -1e6, 1e6)); };
    return {pixels(box.X), pixels(box.Y), pixels(box.Width), pixels(box.Height)};
}

} // namespace

Area Area::United(const Area& other) const {
    // Lets a default Area serve as the start when areas are joined one by one.
    if (Width == 0) return other;
    const int x = std::min(X, other.X), y = std::min(Y, other.Y);
    return {x, y, std::max(Right(), other.Right()) - x, std::max(Bottom(), other.Bottom()) - y};
}

// A viewport of 1 by 1 over a viewBox of the same size makes the answer come out in units.
Box Measure(const std::string& elements) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Load(elements, {0, 0, 1, 1}, 1).get(), nullptr, &viewport, &ink, nullptr,
                                       &error);
    Check(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

Image Paint(const std::string& elements, const Area& area, double scale) {
    if (std::max(area.Width, area.Height) > 2 * PageSize)
        Fail("{} x {} pixels is too large: the most is {} a side", area.Width, area.Height, LargestSprite);
    const auto handle = Load(elements, area, scale);
    // The pixels start out clear, and cairo draws straight into them.
    Image image{area, std::vector<uint32_t>(area.Width * area.Height)};
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.Pixels.data()), CAIRO_FORMAT_ARGB32,
                                            area.Width, area.Height, area.Width * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(area.Width), static_cast<double>(area.Height)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
    // Both are released before the check, so that a failure leaks neither, and before the pixels
    // are read, so that all drawing has reached them.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    Check(error);
    // Cairo's 0xff102030 becomes 0xff302010.
    std::ranges::transform(image.Pixels, image.Pixels.begin(), SwapRedAndBlue);
    return image;
}

Image PaintCut(const std::string& elements, const Area& area, const Area& whole, double scale) {
    // Joining the two areas makes sure that the canvas holds the cut, as Cropped requires, even
    // where it reaches beyond the picture.
    return Cropped(Paint(elements, whole.United(area), scale), area);
}

Image PaintTrimmed(const std::string& elements, double scale) {
    // At scale 2 the room is 32 pixels, then 64, then 128. Paint refuses a canvas that is too
    // large, so the growing comes to an end.
    const Area shapes = Covering(Measure(elements), scale);
    // How far a glow reaches shows only in the picture, so the canvas grows until nothing touches its edge.
    for (int room = 8 + static_cast<int>(12 * scale);; room *= 2) {
        const Image image = Paint(elements, shapes.Grown(room), scale);
        const Area visible = VisibleArea(image);
        if (visible.Width == 0) return {{0, 0, 1, 1}, {0}};
        if (Contains(image.Place, visible.Grown(ClearMargin))) return Cropped(image, visible.Grown(ClearMargin));
    }
}

} // namespace dravelund::cook
