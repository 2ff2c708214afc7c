#pragma once

#include "engine/base/math.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <filesystem>
#include <span>
#include <vector>

namespace dravelund::engine {

// Red, green, blue and alpha; the first three are premultiplied by the fourth.
using Pixel = glm::u8vec4;

// A picture in memory. Positions count from the lower left; one outside the picture throws.
class Bitmap {
public:
    explicit Bitmap(Vec2i size = {}, Pixel fill = Pixel(0));
    Bitmap(Vec2i size, std::span<const std::uint8_t> bytes);

    Vec2i Size() const { return _size; }
    Pixel& At(Vec2i position) { return _pixels[IndexOf(position)]; }
    Pixel At(Vec2i position) const { return _pixels[IndexOf(position)]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const std::uint8_t> Bytes() const;

    Bitmap Crop(Vec2i corner, Vec2i size) const;
    void Paste(const Bitmap& picture, Vec2i corner);
    void FlipVertically();

    // As it would look over black.
    void SavePng(const std::filesystem::path& path) const;

private:
    std::size_t IndexOf(Vec2i position) const;
    void RequireInside(Vec2i corner, Vec2i size) const;

    Vec2i _size;
    std::vector<Pixel> _pixels;
};

} // namespace dravelund::engine
