/*
 * Turns a sprite, or a plain rectangle without one, into quadrilaterals and trims them to the
 * filled share. BuildMesh first lays the whole picture with AppendPicture, which reports the area
 * it took, and then cuts the result to that area with CutToFill. All trimming comes down to Cut,
 * which clips against one straight line at a time; Cover and the dial fills call it several times.
 */
#include "engine/ui/image.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_slices.h"

namespace dravelund::engine {
namespace {

// Keeps what lies on the side of `point` that `inward` points to.
void Cut(std::vector<Vertex>& quads, Vec2 point, Vec2 inward) {
    // Each quadrilateral must be convex and is clipped by itself. Only position and texture
    // coordinates are blended at a cut; the rest of a new vertex is copied from the corner where
    // its edge starts.
    std::vector<Vertex> kept, polygon;
    const auto depth = [&](const Vertex& vertex) { return glm::dot(Vec2(vertex.Position) - point, inward); };
    for (std::size_t first = 0; first < quads.size(); first += 4, polygon.clear()) {
        for (std::size_t corner = 0; corner < 4; ++corner) {
            Vertex from = quads[first + corner];
            const Vertex& to = quads[first + (corner + 1) % 4];
            if (depth(from) >= 0) polygon.push_back(from);
            // A corner exactly on the line has depth 0 and is kept by the test above, so no second
            // point is made there. Past this check the depths have opposite signs and the division
            // is sound: 3 and -1 give t = 0.75.
            if (depth(from) * depth(to) >= 0) continue;
            const float t = depth(from) / (depth(from) - depth(to));
            from.Position = Lerp(from.Position, to.Position, t);
            from.Uv = Lerp(from.Uv, to.Uv, t);
            polygon.push_back(from);
        }
        // Fans the polygon back into groups of four, repeating the last point where one is
        // lacking: five points give 0,1,2,3 and 0,3,4,4. Fewer than three points give nothing.
        for (std::size_t i = 1; i + 1 < polygon.size(); i += 2)
            kept.insert(kept.end(),
                        {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, polygon.size() - 1)]});
    }
    quads = std::move(kept);
}

// `turn` is 1 for clockwise and -1 for the other way. Each half of the dial is cut by itself, to keep it convex.
void CutToDial(std::vector<Vertex>& quads, Vec2 center, float amount, float turn) {
    // Points from the hand back over the part already swept. Clockwise at 0.25 the hand points
    // right and this is (0, 1), which leaves the upper right quarter. Past 0.5 the first half
    // stays whole and the hand cuts the second.
    const Vec2 behindHand(-turn * std::cos(2 * Pi * amount), std::sin(2 * Pi * amount));
    std::vector<Vertex> secondHalf = amount > 0.5f ? quads : std::vector<Vertex>();
    Cut(quads, center, {turn, 0});
    Cut(secondHalf, center, {-turn, 0});
    Cut(amount > 0.5f ? secondHalf : quads, center, behindHand);
    quads.insert(quads.end(), secondHalf.begin(), secondHalf.end());
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("fit", _fit);
    fields("pixelsPerUnit", _pixelsPerUnit).Positive();
    fields("fill", _fill).Between(0, 1);
    fields("fillOrigin", _fillOrigin);
}

void Image::SetNativeSize() {
    GetRect().SetSize(_sprite->Shape().FullSize / _pixelsPerUnit);
}

void Image::BuildMesh(Mesh& mesh) {
    if (_fill <= 0 || GetRect().Width() <= 0 || GetRect().Height() <= 0) return;
    const Rect area = AppendPicture(mesh, GetRect().LocalRect());
    // Cuts by the picture's area, not the rectangle's, so that half a fill shows half of a
    // contained picture whatever the empty room beside it.
    if (_fill < 1) CutToFill(mesh.Vertices, area);
}

Rect Image::AppendPicture(Mesh& mesh, const Rect& area) const {
    if (!_sprite) {
        AppendQuad(mesh.Vertices, area, {}, {});
        return area;
    }
    mesh.Textures.Sprites = &_sprite->GetAtlas();
    const SpriteShape& shape = _sprite->Shape();
    // A border overrides Contain, Cover and Stretch alike.
    if (_fit == ImageFit::Tile || _fit == ImageFit::TileWhole || shape.Border != Vec4()) {
        const auto mode = _fit == ImageFit::Tile        ? SpriteDrawMode::Tiled
                          : _fit == ImageFit::TileWhole ? SpriteDrawMode::TiledWhole
                                                        : SpriteDrawMode::Sliced;
        for (const SpriteSlice& slice : SliceSprite(*_sprite, mode, area, _pixelsPerUnit, mesh.PictureOnly))
            AppendQuad(mesh.Vertices, slice.Area, slice.Uv, {.Page = static_cast<float>(shape.Page)});
    } else if (_fit == ImageFit::Cover) {
        // The larger ratio leaves no gap: a 200 by 100 sprite on a 100 by 100 area keeps its size,
        // and the cuts below take 50 off its left and right.
        const Vec2 ratio = area.Size() / shape.FullSize;
        AppendSprite(mesh.Vertices, *_sprite, Rect::Around(area.Center(), shape.FullSize * std::max(ratio.x, ratio.y)));
        for (const Vec2& inward : {Vec2(1, 0), Vec2(0, 1)}) {
            Cut(mesh.Vertices, area.Min(), inward);
            Cut(mesh.Vertices, area.Max(), -inward);
        }
    } else {
        const Rect taken = _fit == ImageFit::Contain ? FittedInside(area, shape.FullSize) : area;
        AppendSprite(mesh.Vertices, *_sprite, taken);
        return taken;
    }
    return area;
}

void Image::CutToFill(std::vector<Vertex>& quads, const Rect& area) const {
    const Vec2 filled = area.Size() * _fill;
    switch (_fillOrigin) {
    case FillOrigin::Left: return Cut(quads, area.Min() + filled, {-1, 0});
    case FillOrigin::Right: return Cut(quads, area.Max() - filled, {1, 0});
    case FillOrigin::Bottom: return Cut(quads, area.Min() + filled, {0, -1});
    case FillOrigin::Top: return Cut(quads, area.Max() - filled, {0, 1});
    case FillOrigin::Clockwise: return CutToDial(quads, area.Center(), _fill, 1);
    case FillOrigin::CounterClockwise: return CutToDial(quads, area.Center(), _fill, -1);
    }
}

void AppendSprite(std::vector<Vertex>& vertices, const Sprite& sprite, const Rect& area) {
    const SpriteShape& shape = sprite.Shape();
    // The texture holds the trimmed part alone, so it is set in from the frame's corner: at scale
    // 2, a trim offset of 10 moves it by 20.
    const Vec2 scale = area.Size() / shape.FullSize, corner = area.Min() + shape.TrimOffset * scale;
    AppendQuad(vertices, Rect::Between(corner, corner + shape.TextureRect.Size() * scale), sprite.Uv(),
               {.Page = static_cast<float>(shape.Page)});
}

Rect FittedInside(const Rect& area, Vec2 shape) {
    const Vec2 ratio = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(ratio.x, ratio.y));
}

} // namespace dravelund::engine
