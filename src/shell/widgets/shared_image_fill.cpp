#include "shell/widgets/shared_image_fill.h"

#include "engine/scene/template.h"

namespace dravelund {

void SharedImageFill::FillImage::Describe(Fields& fields) {
    fields("startValue", _startValue);
    fields("endValue", _endValue);
    fields("image", _image);
}

// At or past its end it is full, also where the end is its start.
void SharedImageFill::FillImage::SetFill(float value) const {
    if (!_image) return;
    _image->SetFillAmount(value < _startValue  ? 0
                          : value >= _endValue ? 1
                                               : (value - _startValue) / (_endValue - _startValue));
}

void SharedImageFill::Describe(Fields& fields) {
    fields("fill", _fill);
    fields("images", _images);
}

void SharedImageFill::SetFill(float value) {
    // Kept, so that starting does not undo what was set in the frame it was made.
    _fill = value;
    for (const FillImage& image : _images)
        image.SetFill(value);
}

} // namespace dravelund
