#pragma once

#include "engine/scene/component.h"

namespace dravelund {

class SheetAnimator;

// A marker over an entity. Its animator starts with In, and also has Idle and Out.
class AimView : public Component {
public:
    void Describe(Fields& fields) override;
    // Sizes it to a target of that height, and times it to be gone after `duration` seconds of the run.
    void Setup(float duration, float height);

private:
    Routine Mark(float duration);

    float _defaultScale = 1;
    Ref<SheetAnimator> _sheetAnimator;
};

} // namespace dravelund
