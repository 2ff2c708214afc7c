#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace dravelund {

class Joystick;

// Announces a swipe when the finger that pressed a joystick travels far enough soon enough: once a press at most.
// Of several fingers it reads only the oldest.
class SwipeInputReader : public Component {
public:
    void Describe(Fields& fields) override;

    float SwipeMaxDuration() const { return _swipeMaxDuration; }
    // In pixels, on the present screen.
    float MinSwipeDistance() const;

private:
    void Awake() override;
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
};

} // namespace dravelund
