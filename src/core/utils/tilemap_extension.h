#pragma once

#include "engine/base/ref.h"
#include "engine/render/sprite.h"

#include <span>

namespace dravelund::engine {
class Tilemap;
}

// Bakes the layered tilemaps of a chunk into one ground sprite, which is one quad to draw in place of thousands.
namespace dravelund::TilemapExtension {

// The first tilemap's first filled cell, counted from its lower left. Without any, the end of its bounds.
Vec2i GetMinPosition(std::span<const Ref<Tilemap>> tilemaps);
// The same from its upper right. Without any, the start of its bounds.
Vec2i GetMaxPosition(std::span<const Ref<Tilemap>> tilemaps);

// The cells from `min` to `max`, both included, in a picture of `size` cells. Throws for a tile that is not
// `pixelPerUnit` pixels square.
Bitmap GetTexture(const Tilemap& tilemap, Vec2i min, Vec2i max, Vec2i size, const std::string& textureName,
                  int pixelPerUnit);

// All of them stacked, the first at the bottom, at 32 pixels a unit around its centre. Like every asset it stays for
// as long as the application does, so bake a template once and keep the result.
AssetRef<Sprite> GetGroundSprite(std::span<const Ref<Tilemap>> tilemaps, Vec2i min, Vec2i max, Vec2i size,
                                 const std::string& spriteName, int pixelPerUnit);

} // namespace dravelund::TilemapExtension
