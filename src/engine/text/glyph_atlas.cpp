#include "engine/text/glyph_atlas.h"

#include "engine/base/per_application.h"
#include "engine/text/font.h"

namespace dravelund::engine {
namespace {

constexpr int Side = 2048;
constexpr int TexelsPerEm = 64;
// How many texels the field reaches to either side of the edge.
constexpr int Spread = 12;
// Distances are measured on a picture this many times as fine. Odd, so that a texel's centre is a pixel's.
constexpr int Fineness = 7;
constexpr int Reach = Spread * Fineness;

// For the middle pixel row of each texel row: how far up or down the nearest pixel of the other kind is, in every pixel
// column. Positive inside the glyph.
std::vector<int> VerticalDistances(const GlyphBitmap& bitmap, Vec2i texels) {
    const Vec2i size = texels * Fineness;
    std::vector<int> distances(size.x * texels.y, -Reach);
    std::vector<int> edges;
    for (int x = 0; x < bitmap.Size.x; ++x) {
        edges = {-2 * Reach};
        for (int y = 0; y <= bitmap.Size.y; ++y) {
            const bool inside = y < bitmap.Size.y && bitmap.Coverage[y * bitmap.Size.x + x] >= 128;
            if (inside == (edges.size() % 2 == 1)) edges.push_back(y);
        }
        edges.push_back(size.y + Reach);
        for (int row = 0, next = 1; row < texels.y; ++row) {
            const int y = row * Fineness + Fineness / 2 - Reach;
            while (edges[next] <= y)
                ++next;
            const int distance = std::min({y - edges[next - 1] + 1, edges[next] - y, Reach});
            distances[row * size.x + x + Reach] = next % 2 == 0 ? distance : -distance;
        }
    }
    return distances;
}

// In pixels, from pixel `x` of one such row to the glyph's edge.
float SignedDistance(std::span<const int> row, int x) {
    const int sign = row[x] > 0 ? 1 : -1;
    int nearest = row[x] * row[x];
    for (int step = 1; step * step < nearest; ++step)
        for (const int column : {x - step, x + step}) {
            if (column < 0 || column >= std::ssize(row)) continue;
            const int rise = std::max(row[column] * sign, 0);
            nearest = std::min(nearest, step * step + rise * rise);
        }
    return sign * (std::sqrt(static_cast<float>(nearest)) - 0.5f);
}

std::vector<std::uint8_t> DistanceField(const GlyphBitmap& bitmap, Vec2i texels) {
    const std::vector<int> vertical = VerticalDistances(bitmap, texels);
    const int width = texels.x * Fineness;
    std::vector<std::uint8_t> field;
    for (int row = 0; row < texels.y; ++row)
        for (int x = Fineness / 2; x < width; x += Fineness) {
            const float distance = SignedDistance(std::span(vertical).subspan(row * width, width), x);
            field.push_back(ToInt<std::uint8_t>(128 + 127.5f * distance / Reach));
        }
    return field;
}

// The pixels that are more than half covered, which is where the field draws its edge, in ems from the pen: a font's
// outline box may reach a little past them.
Rect InkOf(const GlyphBitmap& bitmap) {
    Vec2i low = bitmap.Size, high(0);
    for (int y = 0; y < bitmap.Size.y; ++y)
        for (int x = 0; x < bitmap.Size.x; ++x)
            if (bitmap.Coverage[y * bitmap.Size.x + x] >= 128) {
                low = glm::min(low, Vec2i(x, y));
                high = glm::max(high, Vec2i(x + 1, y + 1));
            }
    if (high.x <= low.x) return {};
    constexpr float pixelsPerEm = TexelsPerEm * Fineness;
    return Rect::Between(Vec2(bitmap.Corner + low) / pixelsPerEm, Vec2(bitmap.Corner + high) / pixelsPerEm);
}

} // namespace

GlyphAtlas& GlyphAtlas::Get() {
    return PerApplication<GlyphAtlas>();
}

GlyphAtlas::GlyphAtlas() : _texture(Vec2i(Side)) {}

GlyphImage GlyphAtlas::Find(const Font& font, std::uint32_t glyph) {
    if (const auto found = _images.find({&font, glyph}); found != _images.end()) return found->second;
    const GlyphImage image = Add(font, glyph);
    return _images[{&font, glyph}] = image;
}

Vec4 GlyphAtlas::ShaderData(float grow) {
    constexpr float valuePerTexel = 0.5f / Spread;
    return {0.5f - grow * TexelsPerEm * valuePerTexel, 0, valuePerTexel * Side, 0};
}

GlyphImage GlyphAtlas::Add(const Font& font, std::uint32_t glyph) {
    const GlyphBitmap bitmap = font.Rasterise(glyph, TexelsPerEm * Fineness);
    if (bitmap.Coverage.empty()) return {};
    const Vec2i texels = (bitmap.Size + Fineness - 1) / Fineness + 2 * Spread, corner = Reserve(texels);
    _texture.Write(corner, texels, DistanceField(bitmap, texels));

    // From the centres of the outermost texels, so that no neighbour bleeds in.
    const Vec2 inner = texels - 1, min = Vec2(bitmap.Corner - Reach) / float{Fineness} + 0.5f;
    return {Rect::Between(min / float{TexelsPerEm}, (min + inner) / float{TexelsPerEm}), InkOf(bitmap),
            Vec4(Vec2(corner) + 0.5f, inner) / float{Side}};
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
    if (_cursor.x + size.x > Side) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (_cursor.y + size.y > Side) {
        _images.clear();
        _cursor = {};
        _shelfHeight = 0;
        ++_generation;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, _cursor + Vec2i(size.x, 0));
}

} // namespace dravelund::engine
