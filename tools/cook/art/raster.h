#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _RsvgHandle;

namespace dravelund::cook {

constexpr int PageSize = 2048;
// Pixels around each sprite on a page, which keep its neighbours from bleeding in.
constexpr int Padding = 4;
constexpr int LargestSprite = PageSize - 2 * Padding;

// A rectangle in a drawing's own units, y down.
struct Box {
    double X = 0, Y = 0, Width = 0, Height = 0;
};

// A rectangle of pixels, counted from the drawing's origin, y down.
struct Area {
    int X = 0, Y = 0, Width = 0, Height = 0;

    int Right() const { return X + Width; }
    int Bottom() const { return Y + Height; }
    Area Grown(int by) const { return {X - by, Y - by, Width + 2 * by, Height + 2 * by}; }
    Area United(const Area& other) const;
};

// Premultiplied pixels, top row first, with the bytes in the order R, G, B, A.
struct Image {
    Area Place;
    std::vector<uint32_t> Pixels;
};

// Turns RGBA into cairo's order, and back.
constexpr uint32_t SwapRedAndBlue(uint32_t pixel) {
    return (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
}

// Measures and paints finished SVG elements.
class Rasteriser {
public:
    // Percentages in the elements refer to the size of `view`.
    explicit Rasteriser(const std::string& elements, const Box& view = {0, 0, 100, 100});

    // Of the shapes and their strokes, without what filters add.
    Box Bounds() const;
    Image Paint(const Area& area, double scale) const;
    // All that is visible, with a thin clear margin. A single clear pixel when nothing is.
    Image PaintTrimmed(double scale) const;

private:
    Box _viewport;
    std::shared_ptr<_RsvgHandle> _handle;
};

} // namespace dravelund::cook
