#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/image.h"
#include "kit/animation/sheet_animation.h"

namespace dravelund {

// Plays a sheet animation on an image, by default that of its own object, whether or not a run is paused.
// Deactivating it ends the animation; with a `startAnimation`, that one begins each time it is enabled.
class ImageSheetAnimator : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<engine::Image> Image() const { return _image ? _image : GetComponent<engine::Image>(); }
    // The first thing it shows is frame 1, in the next frame. `speed` scales the frame time that it counts.
    void Play(AssetRef<SheetAnimationSo> animation, float speed = 1);
    void Stop() { _routine.Stop(); }
    void SetSprite(AssetRef<Sprite> sprite) { Image()->SetSprite(sprite); }

private:
    void OnEnable() override;
    Routine Animate(AssetRef<SheetAnimationSo> animation, float speed);

    Ref<engine::Image> _image;
    std::string _startAnimation;
    StringSheetAnimationSoDictionary _animations;
    RoutineHandle _routine;
};

} // namespace dravelund
