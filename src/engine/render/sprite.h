#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/render/bitmap.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dravelund::engine {

class Atlas;
class Sprite;

// One animation of a figure. Its frames are also the sprites "<figure>/<name>/0" onwards.
struct SpriteClip {
    std::string Name;
    // Frames a second.
    float Rate = 0;
    bool Loop = false;
    std::vector<AssetRef<Sprite>> Frames;
};

// Where a sprite lies and how it is meant to be shown. All in pixels, with y up.
struct SpriteShape {
    int Page = 0;
    Rect TextureRect;
    // From the lower-left corner of TextureRect; it may lie outside.
    Vec2 Pivot{};
    float PixelsPerUnit = 64;
    // For nine-slicing: left, bottom, right, top.
    Vec4 Border{};
    // The size before empty margins were trimmed off, and where TextureRect's corner lies within that.
    Vec2 FullSize{};
    Vec2 TrimOffset{};
    // For a bordered sprite, within each of the nine parts (the bottom row first, each row from the left) the
    // rectangle of TextureRect's pixels, from its lower-left corner, that its ink can tint once filtered. Without it,
    // all of each part.
    std::optional<std::array<Rect, 9>> SliceInk;
};

// A rectangle of an atlas. Every cooked drawing is one, at its address below art/. A figure is a sprite with clips.
class Sprite : public Asset {
public:
    Sprite(std::shared_ptr<const Atlas> atlas, const SpriteShape& shape);

    const Atlas& GetAtlas() const { return *_atlas; }
    std::shared_ptr<const Atlas> SharedAtlas() const { return _atlas; }
    const SpriteShape& Shape() const { return _shape; }

    // The lower-left corner and the size, as texture coordinates.
    const Vec4& Uv() const { return _uv; }
    // In world units, around the pivot.
    const Rect& Bounds() const { return _bounds; }

    const std::vector<SpriteClip>& Clips() const { return _clips; }
    const SpriteClip* FindClip(std::string_view name) const;
    void AddClip(SpriteClip clip) { _clips.push_back(std::move(clip)); }
    void SetSliceInk(const std::array<Rect, 9>& ink) { _shape.SliceInk = ink; }

    Bitmap ReadPixels() const;

private:
    std::shared_ptr<const Atlas> _atlas;
    SpriteShape _shape;
    Vec4 _uv;
    Rect _bounds;
    std::vector<SpriteClip> _clips;
};

} // namespace dravelund::engine
