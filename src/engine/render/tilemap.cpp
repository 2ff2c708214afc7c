/*
 * Draws a grid of characters as unit quads, looking each cell's character up among the tiles.
 * Describe registers a check for characters without a tile, while GetSprite answers for any cell,
 * giving nothing where there is no sprite. Draw walks the cells through GetSprite and reuses one
 * quad.
 */
#include "engine/render/tilemap.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace dravelund::engine {

void Tilemap::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("tiles", _tiles);
    fields("rows", _rows);
    fields("origin", _origin);
    fields("color", _color);
    fields.Check([this] { return !HasUnknownTile(); }, "a character in `rows` is not among the `tiles`");
}

bool Tilemap::HasUnknownTile() const {
    for (const std::string& row : _rows)
        for (const char tile : row)
            if (tile != '.' && tile != ' ' && !_tiles.Contains({tile})) return true;
    return false;
}

Vec2i Tilemap::Size() const {
    std::size_t width = 0;
    for (const std::string& row : _rows)
        width = std::max(width, row.size());
    return {width, _rows.size()};
}

AssetRef<Sprite> Tilemap::GetSprite(Vec2i cell) const {
    const Vec2i place = cell - _origin;
    // The right edge is tested against the row itself further down, as rows may differ in length.
    if (place.x < 0 || place.y < 0 || place.y >= std::ssize(_rows)) return {};
    // Rows are stored from the top but y runs up: of three rows, place.y = 0 reads index 2.
    const std::string& row = _rows[_rows.size() - 1 - place.y];
    const AssetRef<Sprite>* sprite = place.x < std::ssize(row) ? _tiles.Find({row[place.x]}) : nullptr;
    return sprite ? *sprite : AssetRef<Sprite>();
}

void Tilemap::Draw(DrawList& list) const {
    const Mat4 toWorld = GetTransform().LocalToWorld();
    const Vec2i end = _origin + Size();
    // A cell's sides are the map's own axes, so a sprite fills its cell whatever its pivot or
    // pixels per unit.
    Quad quad{.Right = toWorld[0], .Up = toWorld[1]};
    quad.Paint(ShownMaterial(), _color);
    for (int y = _origin.y; y < end.y; ++y) {
        for (int x = _origin.x; x < end.x; ++x) {
            const AssetRef<Sprite> sprite = GetSprite({x, y});
            if (!sprite) continue;
            quad.Corner = toWorld * Vec4(x, y, 0, 1);
            quad.Page = static_cast<float>(sprite->Shape().Page);
            quad.Uv = sprite->Uv();
            list.Add({ShownMaterial(), &sprite->GetAtlas()}, KeyAt(toWorld[3].z), quad);
        }
    }
}

} // namespace dravelund::engine
