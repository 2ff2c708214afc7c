/*
 * Records where the object has been and draws it as a strip of quads. LateUpdate adds the present
 * position in front and drops points older than `_time` from the back; Draw joins neighbouring
 * points, with Edge giving the two sides of the ribbon at each. Width, colour and sprite position
 * follow a point's age, not its distance along the path.
 */
#include "engine/render/trail_renderer.h"

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace dravelund::engine {

void TrailRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("time", _time).Positive();
    fields("minVertexDistance", _minVertexDistance).Positive();
    fields("startWidth", _startWidth).AtLeast(0);
    fields("endWidth", _endWidth).AtLeast(0);
    fields("widthMultiplier", _widthMultiplier).AtLeast(0);
    fields("startColor", _startColor);
    fields("endColor", _endColor);
    fields("sprite", _sprite);
}

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    const Point here{GetTransform().Position(), Time::PreciseNow()};
    // The newest point is replaced until it is far enough from the second. With a distance of 0.1,
    // one at 0.06 gives way to the new point, while one at 0.12 stays and the new one joins it.
    if (_points.size() >= 2 && Length(_points[0].Position - _points[1].Position) < _minVertexDistance)
        _points.pop_front();
    _points.push_front(here);
    // The point just added has age 0 and `_time` is positive, so this stops before the deque is
    // empty.
    while (here.Time - _points.back().Time > _time)
        _points.pop_back();
}

Vertex TrailRenderer::Edge(const Point& point, Vec2 heading, float side) const {
    const float age = Clamp01(static_cast<float>(Time::PreciseNow() - point.Time) / _time);
    const float width = Lerp(_startWidth, _endWidth, age) * _widthMultiplier;
    // The offset is at right angles to the heading: for (0, 1), side 1 lies half a width to the
    // right and side 0 as far to the left.
    Vertex vertex{.Position = point.Position + Vec3(heading.y, -heading.x, 0) * (side - 0.5f) * width,
                  .Tint = Lerp(_startColor, _endColor, age),
                  .Local = {side, 1 - age}};
    if (_sprite) {
        const Vec4 uv = _sprite->Uv();
        vertex.Uv = Vec2(uv.x, uv.y) + Vec2(uv.z, uv.w) * vertex.Local;
        vertex.Page = static_cast<float>(_sprite->Shape().Page);
    }
    return vertex;
}

void TrailRenderer::Draw(DrawList& list) const {
    if (_points.size() < 2) return;
    // Runs from the older neighbour to the newer one, using the point itself at either end. Both
    // quads that meet at a point get the same heading there, so their edges coincide.
    const auto heading = [this](std::size_t index) {
        return Normalized(_points[index == 0 ? 0 : index - 1].Position -
                          _points[std::min(index + 1, _points.size() - 1)].Position);
    };
    std::vector<Vertex> vertices;
    for (std::size_t index = 0; index + 1 < _points.size(); ++index) {
        const Point &newer = _points[index], &older = _points[index + 1];
        // The corners go round the quad, four for each pair of points: five points make 16
        // vertices.
        vertices.insert(vertices.end(), {Edge(newer, heading(index), 0), Edge(newer, heading(index), 1),
                                         Edge(older, heading(index + 1), 1), Edge(older, heading(index + 1), 0)});
    }
    list.AddQuads({ShownMaterial(), _sprite ? &_sprite->GetAtlas() : nullptr}, KeyAt(_points[0].Position.z), vertices);
}

} // namespace dravelund::engine
