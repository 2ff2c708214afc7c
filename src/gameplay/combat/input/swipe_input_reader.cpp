#include "gameplay/combat/input/swipe_input_reader.h"

#include "app/widgets/joystick.h"
#include "core/ecs/clock/time_tracker.h"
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
    return _minSwipeDistanceNormalized * static_cast<float>(std::max(Screen::Width(), Screen::Height()));
}

void SwipeInputReader::Awake() {
    _joystick->PointerDownEvent.Subscribe(this, &SwipeInputReader::HandlePointerDownEvent);
    _joystick->PointerUpEvent.Subscribe(this, &SwipeInputReader::HandlePointerUpEvent);
}

void SwipeInputReader::Update() {
    if (const Vec2 steering = InputService::MovementAxis(); steering != Vec2()) _lastSteering = Normalized(steering);
    // The world would take a dash asked for during a pause as soon as the pause ends.
    const Ref<TimeTracker>& clock = TimeTracker::Instance();
    if (Input::KeyDown(DashKey) && !(clock && clock->IsPaused())) InputService::PerformSwipe(_lastSteering);
}

void SwipeInputReader::HandlePointerDownEvent() {
    _startPosition.reset();
    if (GetObject().ActiveInHierarchy()) _reading.Start(ReadSwipeInput());
}

Routine SwipeInputReader::ReadSwipeInput() {
    const double deadline = Time::PreciseNow() + _swipeMaxDuration;
    while (Time::PreciseNow() <= deadline) {
        HandleTouch();
        co_await NextFrame();
    }
}

// The pressed mouse is one of the touches.
void SwipeInputReader::HandleTouch() {
    if (Input::Touches().empty()) return;
    const Touch touch = Input::Touches().front();
    if (touch.Phase == TouchPhase::Began) _startPosition = touch.Position;
    if (touch.Phase == TouchPhase::Moved && _startPosition) UpdateInput(touch.Position);
    if (touch.IsOver()) FinishInput();
}

void SwipeInputReader::UpdateInput(Vec2 position) {
    const Vec2 delta = position - *_startPosition;
    if (Length(delta) < MinSwipeDistance()) return;
    Log::Info("Swipe: {0} > {1}", Length(delta), MinSwipeDistance());
    InputService::PerformSwipe(Normalized(delta));
    FinishInput();
}

void SwipeInputReader::FinishInput() {
    _startPosition.reset();
    _reading.Stop();
}

} // namespace dravelund
