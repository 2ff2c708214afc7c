#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/base/math.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace dravelund {

class HeldControl;

// Announces a swipe when the finger that pressed a joystick travels far enough from where it touched down soon enough:
// once a press at most. Of several fingers it reads only the oldest; without touch it follows the mouse. On a desktop
// the dash key is a swipe the way the joystick steers, or last steered.
class SwipeInputReader : public Component {
public:
    void Describe(Fields& fields) override;

    // In pixels, on the present screen.
    float MinSwipeDistance() const;

    static constexpr KeyCode DashKey = KeyCode::Space;

private:
    void Awake() override;
    void Update() override;
    void HandlePointerDownEvent();
    void HandlePointerUpEvent();
    void ResetInput();
    Routine ReadSwipeInput();
    void HandleTouch();
    void HandleMouse();
    void StartInput(Vec2 position);
    void UpdateInput(Vec2 position);
    bool CheckSwipeConditions(Vec2 delta) const;
    void EndSwipe(Vec2 delta);
    void FinishInput();

    Ref<HeldControl> _joystick;
    float _swipeMaxDuration = 1;
    float _minSwipeDistanceNormalized = 0.15f; // Of the screen's longer side.

    ExCoroutine _reading{this};
    bool _isSwiping = false;
    Vec2 _startPosition;
    float _minSwipeDistance = 0;
    Vec2 _lastSteering{1, 0};
};

} // namespace dravelund
