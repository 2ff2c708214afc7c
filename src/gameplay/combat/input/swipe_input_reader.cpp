/*
 * Reads a swipe from the joystick's presses and passes its direction to InputService, along with
 * presses of the dash key. A press starts a routine that polls touch or mouse each frame; it ends
 * when the pointer has moved far enough, when it is lifted or when the time is up, and only the
 * first case gives a swipe.
 */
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
}

float SwipeInputReader::MinSwipeDistance() const {
    // A share of the longer side in pixels: 0.1 on a 1920 by 1080 screen is 192.
    return _minSwipeDistanceNormalized * static_cast<float>(std::max(Screen::Width(), Screen::Height()));
}

void SwipeInputReader::Awake() {
    _joystick->PointerDownEvent.Subscribe(this, &SwipeInputReader::HandlePointerDownEvent);
    _joystick->PointerUpEvent.Subscribe(this, &SwipeInputReader::HandlePointerUpEvent);
}

void SwipeInputReader::Update() {
    // At rest the last direction is kept, so the dash key still has one when nobody is steering.
    if (const Vec2 steering = InputService::MovementAxis(); steering != Vec2()) _lastSteering = Normalized(steering);
    if (Input::KeyDown(DashKey)) InputService::PressDashKey(_lastSteering);
}

void SwipeInputReader::HandlePointerDownEvent() {
    ResetInput();
    if (GetObject().ActiveInHierarchy()) _reading.Start(ReadSwipeInput());
}

void SwipeInputReader::HandlePointerUpEvent() {
    // Lifting before the distance is reached cancels the press; after a swipe the reading has
    // stopped already.
    if (_reading.IsRunning()) FinishInput();
}

// The screen may have turned since the last press.
void SwipeInputReader::ResetInput() {
    _isSwiping = false;
    _minSwipeDistance = MinSwipeDistance();
}

Routine SwipeInputReader::ReadSwipeInput() {
    const double deadline = Time::PreciseNow() + _swipeMaxDuration;
    // Past the deadline the routine simply ends, and no swipe is sent.
    while (Time::PreciseNow() <= deadline) {
        if (Input::TouchSupported())
            HandleTouch();
        else
            HandleMouse();
        co_await NextFrame();
    }
}

// Only the oldest finger is read; a touch already moving when the reading began never starts a swipe.
void SwipeInputReader::HandleTouch() {
    if (Input::Touches().empty()) return;
    const Touch touch = Input::Touches().front();
    if (touch.Phase == TouchPhase::Began) {
        StartInput(touch.Position);
    } else if (!_isSwiping) {
        if (touch.IsOver()) FinishInput();
        return;
    }
    if (_isSwiping && touch.Phase == TouchPhase::Moved) UpdateInput(touch.Position);
    if (touch.IsOver()) FinishInput();
}

void SwipeInputReader::HandleMouse() {
    // Movement is checked before a new press, so the frame of the press only records where it
    // started.
    if (_isSwiping && Input::MouseButton()) UpdateInput(Input::MousePosition());
    if (!_isSwiping && Input::MouseButtonDown()) {
        StartInput(Input::MousePosition());
        return;
    }
    if (_isSwiping && Input::MouseButtonUp()) FinishInput();
}

void SwipeInputReader::StartInput(Vec2 position) {
    _startPosition = position;
    _isSwiping = true;
}

void SwipeInputReader::UpdateInput(Vec2 position) {
    const Vec2 delta = position - _startPosition;
    if (CheckSwipeConditions(delta)) EndSwipe(delta);
}

bool SwipeInputReader::CheckSwipeConditions(Vec2 delta) const {
    return Length(delta) >= _minSwipeDistance;
}

void SwipeInputReader::EndSwipe(Vec2 delta) {
    const float length = Length(delta);
    Log::Info("Swipe: {0} > {1}", length, _minSwipeDistance);
    // With a minimum distance of 0 the movement can be zero too, and its length cannot be divided
    // by.
    InputService::PerformSwipe(length > 1e-5f ? delta / length : Vec2());
    FinishInput();
}

void SwipeInputReader::FinishInput() {
    _isSwiping = false;
    // Stopping the routine after a swipe limits a press to one swipe.
    _reading.Stop();
}

} // namespace dravelund
