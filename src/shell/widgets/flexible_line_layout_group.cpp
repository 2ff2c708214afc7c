#include "shell/widgets/flexible_line_layout_group.h"

#include "engine/scene/template.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace dravelund {
namespace {

// Equal but for rounding: within a millionth of the larger, or next to nothing near zero.
bool Approximately(float a, float b) {
    constexpr float NearZero = std::numeric_limits<float>::denorm_min() * 8;
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), NearZero);
}

} // namespace

void FlexibleLineLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", _spacing);
    fields("axis", _axis);
    fields("preferredCellSize", _preferredCellSize);
    fields("gridRectTransform", _gridRectTransform);
    fields.Check([this] { return _preferredCellSize.x > 0 && _preferredCellSize.y > 0; },
                 "preferredCellSize must be above 0");
}

void FlexibleLineLayoutGroup::SetSpacing(float spacing) {
    if (!Approximately(std::exchange(_spacing, spacing), spacing)) MarkLayoutDirty();
}

void FlexibleLineLayoutGroup::SetPreferredCellSize(Vec2 size) {
    const Vec2 old = std::exchange(_preferredCellSize, size);
    if (!Approximately(old.x, size.x) || !Approximately(old.y, size.y)) MarkLayoutDirty();
}

Vec2 FlexibleLineLayoutGroup::Needed(std::size_t cells) const {
    Vec2 needed = _preferredCellSize;
    needed[_axis] = static_cast<float>(cells) * (needed[_axis] + _spacing) - _spacing;
    return needed;
}

// A line that does not fit asks, on each axis, for the size at which the other one would be full.
LayoutSizes FlexibleLineLayoutGroup::Measure(Axis axis) const {
    const std::size_t cells = LayoutChildren().size();
    if (cells == 0) return {};
    const Vec2 needed = Needed(cells), shares = Shares(needed);
    if (shares.x >= 1 && shares.y >= 1) return {};
    const float size = needed[axis] * shares[1 - axis];
    return {size, size, size};
}

// The scale depends on both sides, so each pass does it all.
void FlexibleLineLayoutGroup::Arrange(Axis) {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const Vec2 needed = Needed(children.size()), shares = Shares(needed);
    _cellScale = std::min({1.0f, shares.x, shares.y});
    _cellSize = _preferredCellSize * _cellScale;
    _scaledSpacing = _spacing * _cellScale;

    // The padding only narrows the room the line is shrunk to; the line itself stands in the middle of the whole
    // rectangle.
    const Vec2 topLeft(0, 1);
    Vec2 offset = (Area() - needed * _cellScale) / 2.0f;
    for (RectTransform* child : children) {
        const Vec2 own = child->OwnSize(), size = glm::mix(_preferredCellSize, own, glm::greaterThan(own, Vec2(0)));
        child->SetLocalScale(_cellScale);
        child->Drive({{topLeft, topLeft}, topLeft, {offset.x, -offset.y}, size});
        offset[_axis] += (_preferredCellSize[_axis] + _spacing) * _cellScale;
    }
}

} // namespace dravelund
