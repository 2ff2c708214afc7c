#pragma once

#include "engine/ui/layout.h"

namespace dravelund {

// A centred row or column of equal cells, which is scaled down as a whole when it does not fit.
// A child without a size of its own gets the cell's.
class FlexibleLineLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    LayoutSizes Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    // A size or spacing that differs only by rounding is kept without laying the line out again.
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    Axis GetAxis() const { return _axis; }
    void SetAxis(Axis axis) { SetLayoutValue(_axis, axis); }
    Vec2 PreferredCellSize() const { return _preferredCellSize; }
    void SetPreferredCellSize(Vec2 size);

private:
    Vec2 Area() const { return (_gridRectTransform ? *_gridRectTransform : GetRect()).Size(); }
    Vec2 Needed(std::size_t cells) const;
    // How many times the line fits inside the padding, along each axis.
    Vec2 Shares(Vec2 needed) const { return glm::max(Area() - Padding().Total(), 0.0f) / needed; }

    float _spacing = 0;
    Axis _axis = Horizontal;
    Vec2 _preferredCellSize{100};
    // What is measured, if not its own rectangle.
    Ref<RectTransform> _gridRectTransform;
    // Of the last arrangement.
    float _cellScale = 1;
    Vec2 _cellSize{100};
    float _scaledSpacing = 0;
};

} // namespace dravelund
