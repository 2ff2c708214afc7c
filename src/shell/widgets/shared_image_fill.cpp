#include "shell/widgets/shared_image_fill.h"

#include "engine/scene/template.h"

namespace dravelund {

void SharedImageFill::FillImage::Describe(Fields& fields) {
    fields("startValue", StartValue);
    fields("endValue", EndValue);
    fields("image", Image);
}

void SharedImageFill::Describe(Fields& fields) {
    fields("fill", _fill);
    fields("images", _images);
}

void SharedImageFill::SetFill(float value) {
    // Kept, so that starting does not undo what was set in the frame it was made.
    _fill = value;
    for (const auto& [start, end, image] : _images)
        if (image) image->SetFillAmount(value < start ? 0 : value >= end ? 1 : (value - start) / (end - start));
}

} // namespace dravelund
