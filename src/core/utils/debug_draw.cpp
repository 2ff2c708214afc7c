/*
 * Breaks crosses, rectangles and circles into straight segments for DebugLines::Draw, handing
 * color and duration through unchanged. The flat shapes go through DrawFlatLine, while the circle
 * keeps the depth of its centre.
 */
#include "core/utils/debug_draw.h"

#include "engine/render/debug_lines.h"

namespace dravelund {
namespace {

// Has to divide 360, or the last chord stops short and the circle stays open.
constexpr int DegreesPerLine = 4;

void DrawFlatLine(Vec2 from, Vec2 to, Color color, float duration) {
    DebugLines::Draw({from, 0}, {to, 0}, color, duration);
}

} // namespace

void DebugDrawExtensions::DrawCross(Vec2 position, float size, Color color, float duration) {
    // Size is the full length of a bar: 2 reaches 1 to each side of the position.
    for (const Vec2& arm : {Vec2(0, size / 2), Vec2(size / 2, 0)})
        DrawFlatLine(position - arm, position + arm, color, duration);
}

void DebugDrawExtensions::DrawRect(const Rect& rect, Color color, float duration) {
    const Vec2 topLeft(rect.X, rect.Max().y), bottomRight(rect.Max().x, rect.Y);
    DrawFlatLine(rect.Min(), bottomRight, color, duration);
    DrawFlatLine(topLeft, rect.Max(), color, duration);
    DrawFlatLine(rect.Min(), topLeft, color, duration);
    DrawFlatLine(bottomRight, rect.Max(), color, duration);
}

void DebugDrawExtensions::DrawCircle(Vec3 position, float radius, Color color, float duration) {
    Vec3 previous = position + Vec3(radius, 0, 0);
    // The pass at 0 draws a line of no length, since previous already lies there; the one at 360
    // closes the ring.
    for (int degrees = 0; degrees <= 360; degrees += DegreesPerLine) {
        const float angle = static_cast<float>(degrees) * Deg2Rad;
        const Vec3 point = position + Vec3(std::cos(angle), std::sin(angle), 0) * radius;
        DebugLines::Draw(std::exchange(previous, point), point, color, duration);
    }
}

void OrsikDebugDrawExtensions::DrawRect(Vec2 rightTop, Vec2 leftDown, Color color, float duration) {
    DebugDrawExtensions::DrawRect(Rect::Between(leftDown, rightTop), color, duration);
}

} // namespace dravelund
