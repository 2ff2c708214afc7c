#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/scene/component.h"

namespace dravelund {

namespace engine {
class Image;
}

// Covers a screen's change of panel: an image that is there at once and fades, fast at first.
class FlashImageTransition : public Component {
public:
    void Describe(Fields& fields) override;
    // From full again, if one is under way.
    void StartTransition();

private:
    Ref<Image> _transitionImage;
    float _duration = 1;
    ExCoroutine _flash{this};
};

} // namespace dravelund
