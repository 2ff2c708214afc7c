#pragma once

#include "engine/base/math.h"

#include <vector>

namespace dravelund::engine {

class Sprite;

// TiledWhole repeats as Tiled does, with the tiles stretched or squeezed a little so that a whole number fills the
// middle and none ends cut.
enum class SpriteDrawMode { Simple, Stretched, Sliced, Tiled, TiledWhole };

// A part of a sprite and where it goes.
struct SpriteSlice {
    Rect Area;
    Vec4 Uv;
};

// The parts that make the sprite fill `area`. Sliced and Tiled keep the border's corners at their size, shrinking them
// only when the area is too small, and stretch or repeat the rest. One unit of the area is `pixelsPerUnit` pixels.
// `toInk` cuts each part of a bordered sprite down to what its ink can tint, and leaves out those it cannot, which
// shows the same as long as the shader draws only the picture.
std::vector<SpriteSlice> SliceSprite(const Sprite& sprite, SpriteDrawMode mode, Rect area, float pixelsPerUnit,
                                     bool toInk = false);

} // namespace dravelund::engine
