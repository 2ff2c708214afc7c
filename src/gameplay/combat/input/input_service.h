#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/namespaces.h"
#include "engine/base/per_application.h"
#include "engine/input/input.h"

namespace dravelund {

// The one place where the game reads the joysticks and hears of swipes.
class InputService {
public:
    static constexpr std::string_view HorizontalMovement = "Horizontal";
    static constexpr std::string_view VerticalMovement = "Vertical";
    static constexpr std::string_view HorizontalAiming = "HorizontalAiming";
    static constexpr std::string_view VerticalAiming = "VerticalAiming";

    static Vec2 MovementAxis() { return {Input::Axis(HorizontalMovement), Input::Axis(VerticalMovement)}; }
    static Vec2 AimingAxis() { return {Input::Axis(HorizontalAiming), Input::Axis(VerticalAiming)}; }

    // With a unit direction. It is raised outside the worlds' updates.
    static Event<Vec2>& SwipePerformedEvent() { return PerApplication<Event<Vec2>, InputService>(); }
    static void PerformSwipe(Vec2 direction) { SwipePerformedEvent().Raise(direction); }

    // The dash key, with the way the hero is or was last steered. The run, which knows whether it is paused, makes it
    // a swipe.
    static Event<Vec2>& DashKeyEvent() { return PerApplication<Event<Vec2>, struct DashKey>(); }
    static void PressDashKey(Vec2 direction) { DashKeyEvent().Raise(direction); }
};

} // namespace dravelund
