/*
 * Turns an atlas rectangle in pixels into texture coordinates and world bounds once, at
 * construction, so that drawing only reads them.
 */
#include "engine/render/sprite.h"

#include "engine/render/texture.h"

namespace dravelund::engine {

Sprite::Sprite(std::shared_ptr<const Atlas> atlas, const SpriteShape& shape) : _atlas(std::move(atlas)), _shape(shape) {
    const Vec2 pageSize = _atlas->Size();
    const Rect& pixels = shape.TextureRect;
    if (_shape.FullSize == Vec2()) _shape.FullSize = pixels.Size();
    _uv = {pixels.Min() / pageSize, pixels.Size() / pageSize};
    // The pivot becomes the origin: a 128 x 64 rectangle with pivot (64, 0) at 64 pixels a unit
    // spans (-1, 0) to (1, 1).
    _bounds = Rect::Between(-shape.Pivot / shape.PixelsPerUnit, (pixels.Size() - shape.Pivot) / shape.PixelsPerUnit);
}

const SpriteClip* Sprite::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &SpriteClip::Name);
    return found == _clips.end() ? nullptr : &*found;
}

Bitmap Sprite::ReadPixels() const {
    return _atlas->Read(_shape.Page, _shape.TextureRect.Min(), _shape.TextureRect.Size());
}

} // namespace dravelund::engine
