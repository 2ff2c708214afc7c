/*
 * Holds a picture as one block of pixels, row after row from the bottom, and copies, flips and
 * saves it. Access by position goes through IndexOf, which checks it first. Crop and Paste also
 * check the whole area before they copy a row, so a Paste that does not fit changes nothing.
 */
#include "engine/render/bitmap.h"

#include "engine/base/error.h"
#include "platform/files.h"

#include <stb_image_write.h>

namespace dravelund::engine {

Bitmap::Bitmap(Vec2i size, Pixel fill) : _size(size) {
    if (size.x < 0 || size.y < 0) throw Error("A picture cannot be {0} x {1} pixels", size.x, size.y);
    // Widened before multiplying, as 50000 x 50000 does not fit a 32-bit int.
    _pixels.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

// The other constructor runs first, so the size is already checked and Bytes() tells what is
// needed: 24 bytes for 2 x 3 pixels.
Bitmap::Bitmap(Vec2i size, std::span<const std::uint8_t> bytes) : Bitmap(size) {
    if (bytes.size() != Bytes().size())
        throw Error("{0} bytes are not a picture of {1} x {2} pixels", bytes.size(), size.x, size.y);
    std::ranges::copy(bytes, reinterpret_cast<std::uint8_t*>(_pixels.data()));
}

std::span<const std::uint8_t> Bitmap::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(_pixels.data()), _pixels.size() * sizeof(Pixel)};
}

void Bitmap::RequireInside(Vec2i corner, Vec2i size) const {
    if (corner.x < 0 || corner.y < 0 || corner.x + size.x > _size.x || corner.y + size.y > _size.y)
        throw Error("{0} x {1} pixels at ({2}, {3}) are not inside a picture of {4} x {5}", size.x, size.y, corner.x,
                    corner.y, _size.x, _size.y);
}

std::size_t Bitmap::IndexOf(Vec2i position) const {
    RequireInside(position, {1, 1});
    // In a picture 4 wide, (1, 2) is pixel 9.
    return static_cast<std::size_t>(position.y) * _size.x + position.x;
}

Bitmap Bitmap::Crop(Vec2i corner, Vec2i size) const {
    RequireInside(corner, size);
    Bitmap part(size);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&_pixels[IndexOf(corner + Vec2i(0, y))], size.x, &part.At({0, y}));
    return part;
}

void Bitmap::Paste(const Bitmap& picture, Vec2i corner) {
    RequireInside(corner, picture._size);
    for (int y = 0; y < picture._size.y; ++y)
        std::copy_n(&picture._pixels[picture.IndexOf({0, y})], picture._size.x, &At(corner + Vec2i(0, y)));
}

void Bitmap::FlipVertically() {
    // The middle row of an odd height stays where it is.
    for (int y = 0; y < _size.y / 2; ++y)
        std::swap_ranges(&At({0, y}), &At({0, y}) + _size.x, &At({0, _size.y - 1 - y}));
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    Bitmap opaque = *this;
    // PNG rows run from the top.
    opaque.FlipVertically();
    // Premultiplied colours are already right over black: half-clear white is (128, 128, 128, 128)
    // and is saved as that grey.
    for (Pixel& pixel : opaque._pixels)
        pixel.a = 255;

    std::string png;
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    if (!stbi_write_png_to_func(append, &png, _size.x, _size.y, 4, opaque._pixels.data(), 0))
        throw Error("Cannot encode {0}", path.string());
    platform::WriteFileSafely(path, png);
}

} // namespace dravelund::engine
