#pragma once

#include "engine/ui/image.h"

namespace dravelund {

// Fills several images from one value, each over its own stretch of it: a bar in segments.
class SharedImageFill : public Component {
public:
    void Describe(Fields& fields) override;
    void SetFill(float value);

private:
    struct FillImage {
        void Describe(Fields& fields);

        float StartValue = 0;
        float EndValue = 1;
        Ref<engine::Image> Image;
    };

    void Start() override { SetFill(_fill); }

    float _fill = 0;
    std::vector<FillImage> _images;
};

} // namespace dravelund
