#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace dravelund::engine {

// A grid of cells, one unit square each, that hold a sprite or nothing. It is authored as a picture in characters:
//
//     tiles: {g: art/ground/ash/plain, c: art/ground/ash/crack}
//     rows: [ggc, g.g]    # the top row first; a dot or a space is an empty cell
//     origin: [-1, 0]     # the lower-left cell
class Tilemap : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    // The cells run from Origin() up to, but not including, Origin() + Size().
    Vec2i Origin() const { return _origin; }
    Vec2i Size() const;
    // Nothing for an empty cell or one outside the grid.
    AssetRef<Sprite> GetSprite(Vec2i cell) const;
    Color GetColor() const { return _color; }

private:
    bool HasUnknownTile() const;

    OrderedMap<std::string, AssetRef<Sprite>> _tiles;
    std::vector<std::string> _rows;
    Vec2i _origin{};
    Color _color;
};

} // namespace dravelund::engine
