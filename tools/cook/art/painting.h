#pragma once

#include "cook/art/raster.h"
#include "cook/kitchen.h"

#include <array>

namespace dravelund::cook {

// One painted picture. Its pixels stay in the cache until a page needs them.
struct Frame {
    Area Place;
    size_t Hash = 0;
    size_t Offset = 0;
};

struct PaintedClip {
    std::string Name;
    double Rate = 0;
    bool Loop = false;
    std::vector<Frame> Frames;
};

// A drawing at rest and in every frame of its clips. All measures are in pixels, from the drawing's origin, y down.
struct Painting {
    std::string Address;
    std::string Atlas;
    double PixelsPerUnit = 0;
    double PivotX = 0, PivotY = 0;
    std::array<int, 4> Border{};
    bool Tile = false;
    Frame Rest;
    std::vector<PaintedClip> Clips;
    Path CacheFile;

    std::vector<uint32_t> Pixels(const Frame& frame) const;
};

// Paints the drawings whose addresses start with `prefix`, or takes them from the cache.
std::vector<Painting> PaintAll(const Kitchen& kitchen, std::string_view prefix = {});

// The smallest area that holds all the frames.
Area Extent(const std::vector<Frame>& frames);

} // namespace dravelund::cook
