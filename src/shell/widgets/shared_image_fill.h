#pragma once

#include "engine/ui/image.h"

namespace dravelund {

// Fills several images from one value, each over its own stretch of it: a bar in segments.
class SharedImageFill : public Component {
public:
    void Describe(Fields& fields) override;
    void SetFill(float value);

private:
    // One image, which fills as the value goes from its start to its end.
    class FillImage {
    public:
        void Describe(Fields& fields);
        void SetFill(float value) const;

    private:
        float _startValue = 0;
        float _endValue = 1;
        Ref<engine::Image> _image;
    };

    void Start() override { SetFill(_fill); }

    float _fill = 0;
    std::vector<FillImage> _images;
};

} // namespace dravelund
