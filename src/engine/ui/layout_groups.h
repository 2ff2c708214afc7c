#pragma once

#include "engine/ui/layout.h"

namespace dravelund::engine {

// A row or a column. A child keeps its own size. Where that is 0, it fills the line's thickness, and along the line
// it takes the size of its content or, having none, a share of what is left.
class LineLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    LayoutSizes Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetLayoutValue(_spacing, spacing); }

protected:
    explicit LineLayoutGroup(Axis direction) : _direction(direction) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis _direction;
    float _spacing = 0;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(Horizontal) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(Vertical) {}
};

// Asks the row or column around it for the room that its children take as they are drawn: their content at their own
// scale. The children keep the places they have, so a scaled grid of fixed cells sits in a line at its drawn size.
class ScaledContentGroup : public LayoutGroup {
public:
    LayoutSizes Measure(Axis axis) const override;
    void Arrange(Axis) override {}
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridSettings {
    Vec2 CellSize{100};
    Vec2 Spacing{};
    GridCorner StartCorner = GridCorner::UpperLeft;
    // The direction in which it fills first.
    Axis StartAxis = Horizontal;
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;

    void Describe(Fields& fields);
    bool operator==(const GridSettings&) const = default;
};

// Equal cells, in as many columns as fit unless a count is fixed.
class GridLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    LayoutSizes Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    const GridSettings& Settings() const { return _grid; }
    void SetSettings(const GridSettings& settings) { SetLayoutValue(_grid, settings); }

private:
    // Columns and rows.
    Vec2i Shape(int cells) const;
    float Extent(Axis axis, int cells) const;

    GridSettings _grid;
};

} // namespace dravelund::engine
