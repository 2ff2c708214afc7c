/*
 * Applies an inherited CanvasState to vertices on their way into the draw list. Both Add methods
 * set the clip and sort key and let Placed do the rest. What Placed returns lies in the shared
 * scratch buffer and holds only until its next call.
 */
#include "engine/ui/canvas_painter.h"

namespace dravelund::engine {

void CanvasState::ClipTo(const Rect& area) {
    if (!IsOverlay) return;
    // Areas that do not meet give an empty rectangle, not a negative one: 0 to 10 against 20 to 30
    // becomes 20 to 20.
    const Rect outer = Clip.value_or(area);
    const Vec2 min = glm::max(outer.Min(), area.Min());
    Clip = Rect::Between(min, glm::max(min, glm::min(outer.Max(), area.Max())));
}

bool CanvasPainter::Sees(const Rect& area) const {
    return _list.View().Overlaps(area) && (!_state.Clip || _state.Clip->Overlaps(area));
}

void CanvasPainter::AddQuads(DrawState look, std::span<const Vertex> vertices, const Mat4& toWorld, Color tint) {
    look.Clip = _state.Clip;
    _list.AddQuads(look, _state.Key, Placed(vertices, toWorld, tint));
}

void CanvasPainter::AddTriangles(DrawState look, std::span<const Vertex> vertices,
                                 std::span<const std::uint32_t> indices, const Mat4& toWorld, Color tint) {
    look.Clip = _state.Clip;
    _list.AddTriangles(look, _state.Key, Placed(vertices, toWorld, tint), indices);
}

std::span<const Vertex> CanvasPainter::Placed(std::span<const Vertex> vertices, const Mat4& toWorld, Color tint) {
    _scratch.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : _scratch) {
        // The shift is added after the transform, so the matrix does not scale it.
        vertex.Position = Vec3(toWorld * Vec4(vertex.Position, 1)) + Vec3(_state.Shift, 0);
        if (_state.IsOverlay) vertex.Position.z = 0;
        const Color color = vertex.Tint * tint;
        const float light = 0.299f * color.R + 0.587f * color.G + 0.114f * color.B;
        // Draining keeps the alpha, and the inherited tint comes afterwards, so it keeps its own
        // hue.
        vertex.Tint = Lerp(color, Color{light, light, light, color.A}, _state.Grey) * _state.Tint;
    }
    return _scratch;
}

void AppendQuad(std::vector<Vertex>& vertices, const Rect& area, Vec4 uv, Vertex model) {
    // The corners go round the rectangle, as AddQuads expects.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        model.Position = {area.Min() + area.Size() * corner, 0};
        model.Uv = Vec2(uv.x, uv.y) + Vec2(uv.z, uv.w) * corner;
        vertices.push_back(model);
    }
}

} // namespace dravelund::engine
