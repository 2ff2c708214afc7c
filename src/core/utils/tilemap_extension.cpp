/*
 * Bakes tilemaps into one ground sprite. Each map's filled cells are pasted tile by tile into a
 * bitmap of its own, and the bitmaps are then blended in list order, the first at the bottom. The
 * position queries look at the first map alone, and an empty list throws.
 */
#include "core/utils/tilemap_extension.h"

#include "engine/content/content.h"
#include "engine/render/texture.h"
#include "engine/render/tilemap.h"

namespace dravelund::TilemapExtension {
namespace {

// The scale of the finished sprite in the world; `pixelPerUnit` is instead the side of a tile in
// the bitmap.
constexpr float GroundPixelsPerUnit = 32;

const Tilemap& First(std::span<const Ref<Tilemap>> tilemaps) {
    if (tilemaps.empty()) throw Error("There are no tilemaps");
    return *tilemaps.front();
}

// Row by row from the bottom, each from the left.
std::vector<Vec2i> FilledCells(const Tilemap& tilemap) {
    std::vector<Vec2i> cells;
    // `end` lies one past the last cell on each axis.
    const Vec2i start = tilemap.Origin(), end = start + tilemap.Size();
    for (int y = start.y; y < end.y; ++y)
        for (int x = start.x; x < end.x; ++x)
            if (tilemap.GetSprite({x, y})) cells.emplace_back(x, y);
    return cells;
}

// Wherever the top shows at all the result is opaque, however faint the bottom was.
Pixel Stacked(Pixel bottom, Pixel top) {
    if (top.a == 0) return bottom;
    // `cover` is at least 1, so a fully transparent bottom does not divide by zero.
    const int rest = 255 - top.a, cover = std::max<int>(bottom.a, 1);
    // The top is added as it is, without a factor of its alpha; the bottom is divided by its own
    // alpha and weighted by what the top lets through. Top 100 with alpha 155 over an opaque 200
    // gives 100 + (200 * 100 + 127) / 255 = 178. Half of `cover` is added to round to nearest, and
    // the sum is capped at 255.
    return {glm::min(glm::ivec3(top) + (glm::ivec3(bottom) * rest + cover / 2) / cover, 255), 255};
}

} // namespace

Vec2i GetMinPosition(std::span<const Ref<Tilemap>> tilemaps) {
    const Tilemap& tilemap = First(tilemaps);
    const std::vector<Vec2i> cells = FilledCells(tilemap);
    // With no filled cell this is the corner past the last cell, while GetMaxPosition answers with
    // the origin.
    return cells.empty() ? tilemap.Origin() + tilemap.Size() : cells.front();
}

Vec2i GetMaxPosition(std::span<const Ref<Tilemap>> tilemaps) {
    const Tilemap& tilemap = First(tilemaps);
    const std::vector<Vec2i> cells = FilledCells(tilemap);
    return cells.empty() ? tilemap.Origin() : cells.back();
}

Bitmap GetTexture(const Tilemap& tilemap, Vec2i min, Vec2i max, Vec2i size, const std::string& textureName,
                  int pixelPerUnit) {
    Bitmap texture(size * pixelPerUnit);
    // Each sprite's pixels are read once per call, however many cells use it.
    std::unordered_map<AssetRef<Sprite>, Bitmap> tiles;
    for (const Vec2i& cell : FilledCells(tilemap)) {
        // Both `min` and `max` are themselves included.
        if (cell.x < min.x || cell.y < min.y || cell.x > max.x || cell.y > max.y) continue;
        const AssetRef<Sprite> sprite = tilemap.GetSprite(cell);
        const auto [tile, isNew] = tiles.try_emplace(sprite);
        if (isNew) tile->second = sprite->ReadPixels();
        // A tile of another size would overlap its neighbours or leave gaps.
        if (tile->second.Size() != Vec2i(pixelPerUnit))
            throw Error("The tile {0} of {1} is not {2} pixels square", sprite->Address(), textureName, pixelPerUnit);
        // `min` lands at pixel (0, 0): with `min` (1, 1) and 32 pixels, cell (3, 2) goes to (64,
        // 32).
        texture.Paste(tile->second, (cell - min) * pixelPerUnit);
    }
    return texture;
}

AssetRef<Sprite> GetGroundSprite(std::span<const Ref<Tilemap>> tilemaps, Vec2i min, Vec2i max, Vec2i size,
                                 const std::string& spriteName, int pixelPerUnit) {
    // The numbered name serves only the error message, where it tells which layer held the bad
    // tile.
    Bitmap ground = GetTexture(First(tilemaps), min, max, size, spriteName + "0", pixelPerUnit);
    for (std::size_t index = 1; index < tilemaps.size(); ++index) {
        Bitmap layer = GetTexture(*tilemaps[index], min, max, size, spriteName + ToText(index), pixelPerUnit);
        // Written back into `ground`, so each layer covers the blend of those before it. The
        // pixels pair up because all layers share `size` and `pixelPerUnit`.
        std::ranges::transform(ground.Pixels(), layer.Pixels(), ground.Pixels().begin(), Stacked);
    }
    // Read before `ground` is moved into the atlas below.
    const Vec2 pixels = ground.Size();
    const SpriteShape shape{
        .TextureRect = {0, 0, pixels.x, pixels.y}, .Pivot = pixels / 2.0f, .PixelsPerUnit = GroundPixelsPerUnit};
    return Content::Create<Sprite>(spriteName, std::make_shared<BitmapAtlas>(std::move(ground), false), shape);
}

} // namespace dravelund::TilemapExtension
