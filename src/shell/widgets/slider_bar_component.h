#pragma once

#include "engine/ui/image.h"

namespace dravelund {

// A plain bar, such as the health over a character.
class SliderBarComponent : public Component {
public:
    void Describe(Fields& fields) override;

    void SetColor(Color color) { _fillImage->SetColor(color); }
    void SetValueNormalized(float value) { _fillImage->SetFillAmount(value); }
    // This also resets the height, so set that afterwards.
    void SetWidth(float width) { _rectTransform->SetSizeDelta({width, DefaultHeight}); }
    void SetHeight(float height) { _rectTransform->SetSizeDelta({_rectTransform->SizeDelta().x, height}); }
    // Where the whole of its fill lies, full or not, in the units of its canvas's space.
    Rect FillBounds() const;

private:
    static constexpr float DefaultHeight = 0.5f;

    Ref<RectTransform> _rectTransform;
    Ref<Image> _fillImage;
};

} // namespace dravelund
