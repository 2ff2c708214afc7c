#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dravelund::cook {

constexpr int PageSize = 2048;
// Pixels around each sprite on a page, which keep its neighbours from bleeding in.
constexpr int Padding = 4;
// How far a pixel's colour spreads once the sprite is filtered at its smallest mip level, the third.
constexpr int FilterReach = 8;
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

// These take finished SVG elements, without a root.

// The bounds of the shapes and their strokes, without what filters add.
Box Measure(const std::string& elements);
Image Paint(const std::string& elements, const Area& area, double scale);
// `area` cut from `whole` painted at once, so that a blur near the cut takes in what lies beyond it.
Image PaintCut(const std::string& elements, const Area& area, const Area& whole, double scale);
// All that is visible, with a thin clear margin. A single clear pixel when nothing is.
Image PaintTrimmed(const std::string& elements, double scale);

} // namespace dravelund::cook
