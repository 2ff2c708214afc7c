/*
 * Cuts a sprite into the rectangles that together fill an area. Spans solves one axis at a time,
 * and SliceSprite crosses the columns with the rows, so three spans each way give the nine parts
 * of a bordered sprite. Every span pairs a length in units with a stretch of pixels, which lets
 * Within trim both in proportion before the pixels become texture coordinates.
 */
#include "engine/render/sprite_slices.h"

#include "engine/render/sprite.h"

#include <optional>

namespace dravelund::engine {
namespace {

// Beyond this the tiles grow, so that a wild size cannot stall a frame.
constexpr float MostTilesAcross = 256;

// Along one axis: a stretch of the area, and the stretch of the sprite's pixels that it shows, from which of the three
// parts of a border (none when the sprite is shown whole).
struct Span {
    float Start, Length, FirstPixel, Pixels;
    int Part = -1;
};

// The part of `span` that shows the pixels from `from` to `to`, if any.
std::optional<Span> Within(const Span& span, float from, float to) {
    // A middle without pixels can still have a length, when the borders take up the whole sprite.
    // It has no scale to cut by, so it stays whole.
    if (span.Pixels <= 0) return span;
    const float first = std::max(span.FirstPixel, from), last = std::min(span.FirstPixel + span.Pixels, to);
    if (last <= first) return std::nullopt;
    // A span of 2 units over pixels 0 to 128, cut to 32 to 96, starts 0.5 units further on and is
    // 1 unit long.
    const float unitsPerPixel = span.Length / span.Pixels;
    return Span{span.Start + (first - span.FirstPixel) * unitsPerPixel, (last - first) * unitsPerPixel, first,
                last - first, span.Part};
}

std::vector<Span> Spans(const SpriteShape& shape, int axis, SpriteDrawMode mode, float length, float pixelsPerUnit) {
    const float pixels = shape.TextureRect.Size()[axis];
    if (mode == SpriteDrawMode::Simple || mode == SpriteDrawMode::Stretched) return {{0, length, 0, pixels}};

    const float low = shape.Border[axis], high = shape.Border[axis + 2], middle = pixels - low - high;
    // Borders of 16 and 16 at 64 pixels a unit need 0.5 units. In a length of 0.25 the scale drops
    // to 0.25 / 32, so they meet in the middle and leave it empty. The 1e-6 keeps a sprite without
    // borders from dividing by zero.
    const float unitsPerPixel = std::min(1 / pixelsPerUnit, length / std::max(low + high, 1e-6f));
    const float from = low * unitsPerPixel, to = length - high * unitsPerPixel;

    std::vector<Span> spans{{0, from, 0, low, 0}, {to, length - to, pixels - high, high, 2}};
    const bool isTiled = mode == SpriteDrawMode::Tiled || mode == SpriteDrawMode::TiledWhole;
    if (isTiled && middle > 0) {
        float tile = std::max(middle / pixelsPerUnit, (to - from) / MostTilesAcross);
        // Rounding to at least one tile: 3.4 units of a 1-unit tile become 3 tiles of about 1.13.
        if (mode == SpriteDrawMode::TiledWhole) tile = (to - from) / std::max(1.0f, std::round((to - from) / tile));
        for (int index = 0; from + index * tile < to; ++index) {
            const float start = from + index * tile, shown = std::min(tile, to - start);
            // The last tile shows only the pixels that fit at an unchanged scale: with 0.25 of a
            // 1-unit tile left, a quarter of the middle's pixels.
            spans.push_back({start, shown, low, middle * shown / tile, 1});
        }
    } else {
        spans.push_back({from, to - from, low, middle, 1});
    }
    // Drops borders of zero width and a middle that the borders squeezed out.
    std::erase_if(spans, [](const Span& span) { return span.Length <= 0; });
    return spans;
}

} // namespace

std::vector<SpriteSlice> SliceSprite(const Sprite& sprite, SpriteDrawMode mode, Rect area, float pixelsPerUnit,
                                     bool toInk) {
    // The negated test also turns away NaN, which fails every comparison.
    if (!(area.Width > 0 && area.Height > 0)) return {};
    const SpriteShape& shape = sprite.Shape();
    const Vec2 origin(sprite.Uv().x, sprite.Uv().y);
    const Vec2 uvPerPixel = Vec2(sprite.Uv().z, sprite.Uv().w) / shape.TextureRect.Size();
    const std::vector<Span> columns = Spans(shape, 0, mode, area.Width, pixelsPerUnit);
    const auto* ink = toInk && shape.SliceInk ? &*shape.SliceInk : nullptr;

    std::vector<SpriteSlice> slices;
    for (const Span& wholeRow : Spans(shape, 1, mode, area.Height, pixelsPerUnit))
        for (const Span& wholeColumn : columns) {
            std::optional<Span> row = wholeRow, column = wholeColumn;
            if (ink && row->Part >= 0 && column->Part >= 0) {
                // Parts count from the bottom left, so the top left one is 2 * 3 + 0 = 6. Simple
                // and Stretched spans have part -1 and are never trimmed.
                const Rect& part = (*ink)[row->Part * 3 + column->Part];
                row = Within(*row, part.Y, part.Y + part.Height);
                column = Within(*column, part.X, part.X + part.Width);
                if (!row || !column) continue;
            }
            slices.push_back({{area.X + column->Start, area.Y + row->Start, column->Length, row->Length},
                              {origin + Vec2(column->FirstPixel, row->FirstPixel) * uvPerPixel,
                               Vec2(column->Pixels, row->Pixels) * uvPerPixel}});
        }
    return slices;
}

} // namespace dravelund::engine
