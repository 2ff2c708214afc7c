#pragma once

#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace dravelund {

class ImageSheetAnimator;
class SheetAnimationSo;

// The moon that rises over the field while a blood moon lasts: it grows in, turns slowly and shrinks away.
class BloodMoonView : public Component {
public:
    void Describe(Fields& fields) override;

    void Appear();
    // It stays, turning, at no size.
    void Disappear();

private:
    void Awake() override;
    Routine Grow(float duration, bool shrinks);
    Routine Turn();

    Ref<Transform> _image;
    Ref<ImageSheetAnimator> _bloodMoonMonoSheetAnimator;
    AssetRef<SheetAnimationSo> _bloodMoonSheetAnimation;
};

} // namespace dravelund
