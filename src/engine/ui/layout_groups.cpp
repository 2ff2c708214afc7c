/*
 * Measures and places the children of rows, columns and grids. Measure combines what the children
 * ask for and adds the padding; Arrange then shares out the size that the rectangle really has,
 * one axis at a time. Both go through LayoutChildren, so they agree on which children count. A
 * grid also goes through Shape, whose answer can depend on the rectangle's present size.
 */
#include "engine/ui/layout_groups.h"

#include "engine/content/fields.h"

namespace dravelund::engine {

void LineLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", _spacing);
}

LayoutSizes LineLayoutGroup::Measure(Axis axis) const {
    const auto children = LayoutChildren();
    const bool along = axis == _direction;
    const auto join = [&](float total, float one) { return along ? total + one : std::max(total, one); };
    LayoutSizes total{0, 0, 0};
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = Layout::OfChild(*child, axis);
        total = {join(total.Min, sizes.Min), join(total.Preferred, sizes.Preferred),
                 along ? total.Flexible + sizes.Flexible : 0};
    }
    // Three children at spacing 10 have two gaps, so 20. The size is unsigned: without the check,
    // an empty group would wrap around to a huge gap.
    const float gaps = along && !children.empty() ? _spacing * (children.size() - 1) : 0;
    const float extra = gaps + Padding().Total()[axis];
    return {total.Min + extra, total.Preferred + extra, total.Flexible};
}

void LineLayoutGroup::Arrange(Axis axis) {
    axis == _direction ? ArrangeAlong() : ArrangeAcross(axis);
}

void LineLayoutGroup::ArrangeAlong() {
    // Padding and gaps are already in these totals, so they are compared with the whole length,
    // not with Room.
    const LayoutSizes total = LineLayoutGroup::Measure(_direction);
    const float length = GetRect().Size()[_direction];
    // Every child gets the same fraction of its own range: two children of 50 to 100 in a length
    // of 150, without padding or spacing, give 0.5 and so 75 each.
    const float granted = InverseLerp(total.Min, total.Preferred, length);
    // Room beyond the preferred sizes is split by weight: 100 left over for weights 1 and 3 makes
    // 25 and 75.
    const float share = total.Flexible > 0 ? std::max(length - total.Preferred, 0.0f) / total.Flexible : 0;
    const float used = Lerp(total.Min, total.Preferred, granted) + share * total.Flexible;

    float offset = AlignedOffset(_direction, used - Padding().Total()[_direction]);
    for (RectTransform* child : LayoutChildren()) {
        const LayoutSizes sizes = Layout::OfChild(*child, _direction);
        const float size = Lerp(sizes.Min, sizes.Preferred, granted) + share * sizes.Flexible;
        PlaceChild(*child, _direction, offset, size);
        offset += size + _spacing;
    }
}

void LineLayoutGroup::ArrangeAcross(Axis axis) {
    for (RectTransform* child : LayoutChildren()) {
        const float size = child->OwnSize()[axis] > 0 ? child->OwnSize()[axis] : Room(axis);
        PlaceChild(*child, axis, AlignedOffset(axis, size), size);
    }
}

LayoutSizes ScaledContentGroup::Measure(Axis axis) const {
    LayoutSizes total{0, 0, 0};
    for (const RectTransform* child : LayoutChildren()) {
        // Content 400 wide at scale 0.5 asks for 200; the padding is added unscaled.
        const float scale = child->LocalScale()[axis];
        const LayoutSizes sizes = Layout::OfContent(*child, axis);
        total = {std::max(total.Min, sizes.Min * scale), std::max(total.Preferred, sizes.Preferred * scale), 0};
    }
    const float padding = Padding().Total()[axis];
    return {total.Min + padding, total.Preferred + padding, 0};
}

void GridSettings::Describe(Fields& fields) {
    fields("cellSize", CellSize);
    fields("spacing", Spacing);
    fields("startCorner", StartCorner);
    fields("startAxis", StartAxis);
    fields("constraint", Constraint);
    fields("constraintCount", ConstraintCount).AtLeast(1);
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    _grid.Describe(fields);
}

Vec2i GridLayoutGroup::Shape(int cells) const {
    const bool flexible = _grid.Constraint == GridConstraint::Flexible;
    const Axis limited = flexible                                            ? _grid.StartAxis
                         : _grid.Constraint == GridConstraint::FixedRowCount ? Vertical
                                                                             : Horizontal;
    const float step = _grid.CellSize[limited] + _grid.Spacing[limited];
    // A line of n cells has n - 1 gaps, hence the extra spacing: cells of 100 with spacing 10 in a
    // room of 320 give 330 / 110, so 3. The 0.01 keeps rounding from losing a cell that just fits.
    const int most =
        flexible ? FloorToInt((Room(limited) + _grid.Spacing[limited] + 0.01f) / step) : _grid.ConstraintCount;
    Vec2i shape;
    shape[limited] = Clamp(most, 1, std::max(cells, 1));
    // Rounds up: 7 cells in 3 columns take 3 rows. The clamp keeps the divisor at 1 or more, even
    // without children.
    shape[1 - limited] = (cells + shape[limited] - 1) / shape[limited];
    return shape;
}

float GridLayoutGroup::Extent(Axis axis, int cells) const {
    return cells * _grid.CellSize[axis] + std::max(cells - 1, 0) * _grid.Spacing[axis];
}

LayoutSizes GridLayoutGroup::Measure(Axis axis) const {
    const int cells = static_cast<int>(LayoutChildren().size());
    const float padding = Padding().Total()[axis];
    // How many fit is unknown until this axis has its size, so it asks for one cell at least and a
    // single line at best.
    if (_grid.Constraint == GridConstraint::Flexible && axis == _grid.StartAxis)
        return {Extent(axis, 1) + padding, Extent(axis, cells) + padding};
    const float size = Extent(axis, Shape(cells)[axis]) + padding;
    return {size, size};
}

void GridLayoutGroup::Arrange(Axis axis) {
    using enum GridCorner;
    const auto children = LayoutChildren();
    const Vec2i shape = Shape(static_cast<int>(children.size()));
    const float start = AlignedOffset(axis, Extent(axis, shape[axis]));
    const bool reversed =
        _grid.StartCorner == LowerRight || _grid.StartCorner == (axis == Horizontal ? UpperRight : LowerLeft);
    for (int index = 0; RectTransform * child : children) {
        const auto [line, place] = std::div(index++, shape[_grid.StartAxis]);
        const int cell = axis == _grid.StartAxis ? place : line;
        const float step = _grid.CellSize[axis] + _grid.Spacing[axis];
        PlaceChild(*child, axis, start + step * (reversed ? shape[axis] - 1 - cell : cell), _grid.CellSize[axis]);
    }
}

} // namespace dravelund::engine
