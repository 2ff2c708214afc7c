#include "shell/widgets/slider_bar_component.h"

#include "engine/scene/template.h"

namespace dravelund {

void SliderBarComponent::Describe(Fields& fields) {
    fields("rectTransform", _rectTransform).Required();
    fields("fillImage", _fillImage).Required();
}

} // namespace dravelund
