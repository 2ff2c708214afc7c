#pragma once

#include "engine/scene/component.h"

namespace dravelund {

namespace engine {
class Image;
}

// A gauge that fills from empty to full, for what shows a quest or a run without knowing the interface: it passes
// the amount on to its image.
class FillGauge : public Component {
public:
    void Describe(Fields& fields) override;

    float Amount() const;
    void SetAmount(float amount);

private:
    Ref<engine::Image> _image;
};

} // namespace dravelund
