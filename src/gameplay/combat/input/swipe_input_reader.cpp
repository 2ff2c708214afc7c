#include "gameplay/combat/input/swipe_input_reader.h"

#include "core/utils/held_control.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "gameplay/combat/input/input_service.h"

namespace dravelund {

void SwipeInputReader::Describe(Fields& fields) {
    fields("joystick", _joystick).Required();
    fields("swipeMaxDuration", _swipeMaxDuration).Positive();
    fields("minSwipeDistanceNormalized", _minSwipeDistanceNormalized).Between(0, 1);
    fields("mouseSwipeDuration", _mouseSwipeDuration).Positive();
    fields("minMouseSwipeDistanceNormalized", _minMouseSwipeDistanceNormalized).Between(0, 1);
}

float SwipeInputReader::MinSwipeDistance() const {
    return _minSwipeDistanceNormalized * static_cast<float>(std::max(Screen::Width(), Screen::Height()));
}

float SwipeInputReader::MinMouseSwipeDistance() const {
    return _minMouseSwipeDistanceNormalized * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
}

void SwipeInputReader::Awake() {
    _joystick->PointerDownEvent.Subscribe(this, &SwipeInputReader::HandlePointerDownEvent);
    _joystick->PointerUpEvent.Subscribe(this, &SwipeInputReader::HandlePointerUpEvent);
}

void SwipeInputReader::Update() {
    if (const Vec2 steering = InputService::MovementAxis(); steering != Vec2()) _lastSteering = Normalized(steering);
    if (Input::KeyDown(DashKey)) InputService::PressDashKey(_lastSteering);
}

void SwipeInputReader::HandlePointerDownEvent() {
    _path.clear();
    if (GetObject().ActiveInHierarchy()) _reading.Start(ReadSwipeInput());
}

// The joystick hears of the release before the reading's turn in the frame.
void SwipeInputReader::HandlePointerUpEvent() {
    if (_reading.IsRunning()) HandleTouch();
    FinishInput();
}

Routine SwipeInputReader::ReadSwipeInput() {
    const bool mouse = !Input::Touches().empty() && Input::Touches().front().Id == Touch::MouseId;
    const double deadline = Time::PreciseNow() + _swipeMaxDuration;
    while (mouse || Time::PreciseNow() <= deadline) {
        HandleTouch();
        co_await NextFrame();
    }
}

// The pressed mouse is one of the touches.
void SwipeInputReader::HandleTouch() {
    if (Input::Touches().empty()) return;
    const Touch touch = Input::Touches().front();
    if (touch.Phase == TouchPhase::Began) _path.clear();
    // A quick flick may end in the frame of its release, which brings its last movement.
    if (touch.Phase == TouchPhase::Began || !_path.empty()) UpdateInput(touch);
    if (touch.IsOver()) FinishInput();
}

void SwipeInputReader::UpdateInput(const Touch& touch) {
    const double now = Time::PreciseNow();
    const bool mouse = touch.Id == Touch::MouseId;
    // The mouse's flick is measured from where it was as its window began.
    while (mouse && _path.size() > 1 && _path[1].Time <= now - _mouseSwipeDuration)
        _path.pop_front();
    const Vec2 from = _path.empty() ? touch.Position : _path.front().Position;
    _path.push_back({now, touch.Position});
    const float distance = Length(touch.Position - from);
    const float least = mouse ? MinMouseSwipeDistance() : MinSwipeDistance();
    if (distance < least) return;
    Log::Info("Swipe: {0} > {1}", distance, least);
    InputService::PerformSwipe(Normalized(touch.Position - from));
    FinishInput();
}

void SwipeInputReader::FinishInput() {
    _path.clear();
    _reading.Stop();
}

} // namespace dravelund
