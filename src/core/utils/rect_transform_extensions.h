#pragma once

#include "engine/ui/rect_transform.h"

namespace dravelund {
inline namespace RectTransformExtensions {

// Changes the pivot and leaves the rectangle where it is. One mirrored in x, such as a card showing its back, lies
// there again once it is turned the right way round.
inline void SetPivotWithoutMovement(RectTransform& rectTransform, Vec2 pivot) {
    const Vec3 scale = rectTransform.LocalScale();
    const Vec2 shift = rectTransform.Size() * (rectTransform.Pivot() - pivot) * Vec2(std::abs(scale.x), scale.y);
    rectTransform.SetPivot(pivot);
    rectTransform.SetAnchoredPosition(rectTransform.AnchoredPosition() - shift);
}

} // namespace RectTransformExtensions
} // namespace dravelund
