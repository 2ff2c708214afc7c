#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/base/math.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

#include <optional>

namespace dravelund {

class Joystick;

// Announces a swipe when the finger that pressed a joystick travels far enough soon enough: once a press at most.
// Of several fingers it reads only the oldest. On a desktop the dash key is a swipe the way the joystick steers, or
// last steered.
class SwipeInputReader : public Component {
public:
    void Describe(Fields& fields) override;

    float SwipeMaxDuration() const { return _swipeMaxDuration; }
    // In pixels, on the present screen.
    float MinSwipeDistance() const;

    static constexpr KeyCode DashKey = KeyCode::Space;

private:
    void Awake() override;
    void Update() override;
    void HandlePointerDownEvent();
    void HandlePointerUpEvent() { FinishInput(); }
    Routine ReadSwipeInput();
    void HandleTouch();
    void UpdateInput(Vec2 position);
    void FinishInput();

    Ref<Joystick> _joystick;
    float _swipeMaxDuration = 1;
    float _minSwipeDistanceNormalized = 0.15f; // Of the screen's longer side.

    ExCoroutine _reading{this};
    std::optional<Vec2> _startPosition; // While a swipe is being followed.
    Vec2 _lastSteering{1, 0};
};

} // namespace dravelund
