/*
 * Keeps pixels or a size on the CPU side and makes the GPU's copy on demand. OnGpu creates the
 * texture when there is none or it is stale and has the subclass fill it, so whatever depends on
 * that texture must be renewed in Fill.
 */
#include "engine/render/texture.h"

#include "engine/base/error.h"

namespace dravelund::engine {

platform::GpuTexture& Texture::OnGpu() const {
    if (!_onGpu || _onGpu->IsStale()) Fill(_onGpu.emplace(_format));
    return *_onGpu;
}

void Texture::Reshape(Vec2i size) {
    _format.Size = size;
    _onGpu.reset();
}

// The order matters: the base reads the size before the bitmap is moved away, and `_isOpaque`
// reads `_bitmap`, which is declared ahead of it.
BitmapAtlas::BitmapAtlas(Bitmap bitmap, bool smooth)
    : Atlas({.Size = bitmap.Size(), .Pages = 1, .Smooth = smooth}),
      _bitmap(std::move(bitmap)),
      _isOpaque(std::ranges::all_of(_bitmap.Pixels(), [](Pixel pixel) { return pixel.a == 255; })) {}

GlyphTexture::GlyphTexture(Vec2i size)
    : Texture({.Size = size, .Channels = 1}), _bytes(static_cast<std::size_t>(size.x) * size.y) {}

void GlyphTexture::Write(Vec2i corner, Vec2i size, std::span<const std::uint8_t> bytes) {
    const Vec2i end = corner + size;
    if (corner.x < 0 || corner.y < 0 || end.x > Size().x || end.y > Size().y || std::ssize(bytes) < size.x * size.y)
        throw Error("A glyph of {0} x {1} pixels does not fit at ({2}, {3})", size.x, size.y, corner.x, corner.y);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(bytes.begin() + y * size.x, size.x, _bytes.begin() + (corner.y + y) * Size().x + corner.x);
    // Equal ends mean that nothing is pending, so the old start must not count: after an upload,
    // writing rows 40 to 52 gives 40 to 52, not 0 to 52. A further write to 10 to 20 widens it to
    // 10 to 52.
    _changedFrom = _changedFrom < _changedTo ? std::min(_changedFrom, corner.y) : corner.y;
    _changedTo = std::max(_changedTo, end.y);
}

platform::GpuTexture& GlyphTexture::OnGpu() const {
    platform::GpuTexture& texture = Texture::OnGpu();
    if (const int rows = _changedTo - _changedFrom; rows > 0)
        texture.Upload(std::span(_bytes).subspan(_changedFrom * Size().x, rows * Size().x), _changedFrom);
    _changedFrom = _changedTo = 0;
    return texture;
}

void RenderTexture::Resize(Vec2i size) {
    if (size != Size()) Reshape(size);
}

void RenderTexture::Fill(platform::GpuTexture& texture) const {
    texture.Upload(Bitmap(Size()).Bytes());
    // The target is bound to this very texture, so it is made anew with it.
    _target.emplace(texture);
}

const platform::GpuTarget& RenderTexture::Target() const {
    // Has to come first, since filling a new texture is what sets `_target`.
    OnGpu();
    return *_target;
}

} // namespace dravelund::engine
