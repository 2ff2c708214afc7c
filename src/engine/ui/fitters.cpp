/*
 * Sizes a rectangle by its content or by a ratio of width to height. Arrange is called for one
 * axis at a time.
 */
#include "engine/ui/fitters.h"

#include "engine/content/fields.h"

namespace dravelund::engine {

void ContentSizeFitter::Describe(Fields& fields) {
    fields("horizontal", _fit[Horizontal]);
    fields("vertical", _fit[Vertical]);
}

void ContentSizeFitter::Arrange(Axis axis) {
    if (_fit[axis] == FitMode::Unconstrained) return;
    const LayoutSizes sizes = Layout::OfContent(GetRect(), axis);
    GetRect().SetSize(axis, _fit[axis] == FitMode::MinSize ? sizes.Min : sizes.Preferred);
}

void AspectRatioFitter::Describe(Fields& fields) {
    fields("mode", _mode);
    fields("ratio", _ratio).Positive();
}

void AspectRatioFitter::Arrange(Axis axis) {
    // The ratio is divided by below, so zero, infinity or NaN leaves the rectangle alone.
    if (!std::isfinite(_ratio) || _ratio <= 0) return;
    RectTransform& rect = GetRect();
    if (_mode == AspectMode::FitInParent || _mode == AspectMode::EnvelopeParent) FitToParent();
    // At a ratio of 2, a width of 300 gives a height of 150.
    if (_mode == AspectMode::WidthControlsHeight && axis == Vertical) rect.SetSize(axis, rect.Width() / _ratio);
    if (_mode == AspectMode::HeightControlsWidth && axis == Horizontal) rect.SetSize(axis, rect.Height() * _ratio);
}

// It stretches with the parent, so that it hears when the parent's size changes.
void AspectRatioFitter::FitToParent() {
    const RectTransform* parent = GetRect().ParentRect();
    if (!parent) return;
    const Vec2 room = parent->Size();
    // In a room of 400 by 300 at a ratio of 2, fitting gives 400 by 200 and enveloping 600 by 300.
    const bool widthLimits = (room.x < room.y * _ratio) == (_mode == AspectMode::FitInParent);
    const Vec2 size = widthLimits ? Vec2(room.x, room.x / _ratio) : Vec2(room.y * _ratio, room.y);
    // The size is given as a difference from the parent's: 0 and -100 for that fit.
    GetRect().Drive({{Vec2(0), Vec2(1)}, GetRect().Pivot(), Vec2(), size - room});
}

} // namespace dravelund::engine
