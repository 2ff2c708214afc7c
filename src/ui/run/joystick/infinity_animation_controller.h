#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <string>

namespace dravelund {

namespace engine {
class Animator;
class Image;
} // namespace engine

// The tutorial's two hints over the joystick: a hand that draws a figure of eight, and one that flicks along a line.
// Its object is active only while a hint plays. With the mouse, the flick's hint also names the dash key.
class InfinityAnimationController : public Component {
public:
    void Describe(Fields& fields) override;

    void StartTutorAnimation();
    void StopTutorialAnimation();
    void StartDashTutorialAnimation();
    void StopDashTutorialAnimation();

    // Where the hint's hand is in the world, wherever its animation has taken it.
    Vec2 HandleRectPosition() const;

private:
    void Play(const std::string& parameter, const Ref<Image>& path);

    // The animator's two switches, one for each hint.
    std::string _tutorAnimationId{"Show Tutorial Animation"}, _dashTutorialId{"Dash Tutorial"};

    Ref<Animator> _animator;
    Ref<Image> _infinityImage, _lineImage;
    Ref<Transform> _handleRectTransform;
    Ref<GameObject> _dashKeyHint;
};

} // namespace dravelund
