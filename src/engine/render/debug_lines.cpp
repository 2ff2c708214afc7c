/*
 * Keeps coloured lines with the time each expires, and adds them to a draw list as thin quads in
 * screen pixels.
 */
#include "engine/render/debug_lines.h"

#include "engine/base/per_application.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace dravelund::engine {
namespace {

constexpr float PixelsWide = 2;

struct Line {
    Vec3 From, To;
    Color Tint;
    double Until;
};

std::vector<Line>& Lines() {
    return PerApplication<std::vector<Line>>();
}

} // namespace

void DebugLines::Draw(Vec3 from, Vec3 to, Color color, float seconds) {
    Lines().push_back({from, to, color, Time::Unscaled() + seconds});
}

void DebugLines::AddTo(DrawList& list, const Camera& camera) {
    for (const Line& line : Lines()) {
        const Vec2 from = camera.WorldToScreenPoint(line.From), to = camera.WorldToScreenPoint(line.To);
        // The line's direction turned a quarter: for (10, 0) it is (0, 2). Starting half of it
        // back centres the quad on the line.
        const Vec2 across = Normalized({from.y - to.y, to.x - from.x}) * PixelsWide;
        Quad quad{.Corner = {from - across / 2.0f, 0}, .Right = {to - from, 0}, .Up = {across, 0}};
        quad.Paint(nullptr, line.Tint);
        list.Add({}, {SortingLayer::Background}, quad);
    }
}

void DebugLines::DropExpired() {
    // Strictly less, so a line of zero seconds stays while the clock still reads the time it was
    // added.
    std::erase_if(Lines(), [](const Line& line) { return line.Until < Time::Unscaled(); });
}

} // namespace dravelund::engine
