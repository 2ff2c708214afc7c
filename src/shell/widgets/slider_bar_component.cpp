/*
 * Names the bar's two required parts and measures the fill by its image's rectangle, which the
 * fill amount does not enter into.
 */
#include "shell/widgets/slider_bar_component.h"

#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"

namespace dravelund {

void SliderBarComponent::Describe(Fields& fields) {
    fields("rectTransform", _rectTransform).Required();
    fields("fillImage", _fillImage).Required();
}

Rect SliderBarComponent::FillBounds() const {
    return RectTransform::Of(&_fillImage->GetObject())->WorldBounds();
}

} // namespace dravelund
