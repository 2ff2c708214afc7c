/*
 * Reads and writes the image's fill directly and keeps no amount of its own, so the two cannot
 * drift apart.
 */
#include "kit/view/fill_gauge.h"

#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

namespace dravelund {

void FillGauge::Describe(Fields& fields) {
    fields("image", _image).Required();
}

float FillGauge::Amount() const {
    return _image->FillAmount();
}

void FillGauge::SetAmount(float amount) {
    _image->SetFillAmount(amount);
}

} // namespace dravelund
