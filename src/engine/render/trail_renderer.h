#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

#include <deque>

namespace dravelund::engine {

// A ribbon along the path that its object took in the last moments, narrowing and fading with age. A sprite, if it has
// one, is stretched along it with its top at the object. Enabling it starts a new path, so pooled objects leave no
// streak from where they last were.
class TrailRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    void Clear() { _points.clear(); }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vec3 Position;
        double Time;
    };

    Vertex Edge(const Point& point, Vec2 heading, float side) const;

    float _time = 0.3f;
    float _minVertexDistance = 0.1f;
    float _startWidth = 0.3f;
    float _endWidth = 0;
    float _widthMultiplier = 1;
    Color _startColor;
    Color _endColor = Color::White.WithAlpha(0);
    AssetRef<Sprite> _sprite;
    // Newest first. The first one follows the object until it is far enough from the second.
    std::deque<Point> _points;
};

} // namespace dravelund::engine
