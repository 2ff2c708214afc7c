/*
 * Clips drawing to a rectangle, and draws an image with a hole in it. The hole is followed from
 * frame to frame by comparing it, in local coordinates, with the one last built.
 */
#include "engine/ui/masks.h"

#include "engine/scene/template.h"

namespace dravelund::engine {

void RectMask::Affect(CanvasState& state) const {
    state.ClipTo(GetRect().WorldBounds());
}

void HoleImage::Describe(Fields& fields) {
    Image::Describe(fields);
    fields("hole", _hole);
}

void HoleImage::Draw(CanvasPainter& painter) {
    // Stored before Image::Draw, because BuildMesh reads _builtHole and not the live rectangle.
    if (const Rect hole = LocalHole(); std::exchange(_builtHole, hole) != hole) MarkMeshDirty();
    Image::Draw(painter);
}

bool HoleImage::IsRaycastLocationValid(Vec2 screenPoint) const {
    return !_hole || !_hole->Contains(screenPoint);
}

void HoleImage::BuildMesh(Mesh& mesh) {
    const Rect whole = GetRect().LocalRect();
    const Vec2 min = whole.Min(), max = whole.Max();
    // The clamp keeps the four strips inside the image. With an empty hole low equals high, and
    // the lower and upper strips alone cover everything.
    const Vec2 low = glm::clamp(_builtHole.Min(), min, max), high = glm::clamp(_builtHole.Max(), min, max);
    for (const Rect& side :
         {Rect::Between(min, {max.x, low.y}), Rect::Between({min.x, high.y}, max),
          Rect::Between({min.x, low.y}, {low.x, high.y}), Rect::Between({high.x, low.y}, {max.x, high.y})})
        AppendQuad(mesh.Vertices, side, {}, {});
    if (GetSprite()) AppendPicture(mesh, _builtHole);
}

Rect HoleImage::LocalHole() const {
    if (!_hole) return {};
    const Rect bounds = _hole->WorldBounds();
    return Rect::Between(GetRect().WorldToLocal(bounds.Min()), GetRect().WorldToLocal(bounds.Max()));
}

} // namespace dravelund::engine
