#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/base/math.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

#include <deque>

namespace dravelund {

class HeldControl;

// Announces a swipe when the finger that pressed a joystick travels far enough soon enough: once a press at most.
// Of several fingers it reads only the oldest. A finger's flick is timed from its press; the mouse is often held still
// a moment before it is flung, so its flick counts from wherever it was a short while before, over the whole press. On
// a desktop the dash key is a swipe the way the joystick steers, or last steered.
class SwipeInputReader : public Component {
public:
    void Describe(Fields& fields) override;

    // In pixels, on the present screen.
    float MinSwipeDistance() const;
    float MinMouseSwipeDistance() const;

    static constexpr KeyCode DashKey = KeyCode::Space;

private:
    void Awake() override;
    void Update() override;
    void HandlePointerDownEvent();
    void HandlePointerUpEvent();
    Routine ReadSwipeInput();
    void HandleTouch();
    void UpdateInput(const Touch& touch);
    void FinishInput();

    struct Sample {
        double Time;
        Vec2 Position;
    };

    Ref<HeldControl> _joystick;
    float _swipeMaxDuration = 1;
    float _minSwipeDistanceNormalized = 0.15f; // Of the screen's longer side.
    float _mouseSwipeDuration = 0.3f;
    float _minMouseSwipeDistanceNormalized = 0.16f; // Of the screen's shorter side.

    ExCoroutine _reading{this};
    // While a swipe is being followed: where the pointer was in each frame since the press, or for the mouse in the
    // last _mouseSwipeDuration.
    std::deque<Sample> _path;
    Vec2 _lastSteering{1, 0};
};

} // namespace dravelund
