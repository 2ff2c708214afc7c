#pragma once

#include "engine/base/color.h"
#include "engine/routines/routine.h"
#include "engine/scene/transform.h"

#include <functional>

// Routines that change one value linearly over `duration` seconds of engine time, which runs on while a run is paused.
// The first value is written as the tween starts, and the last is the target. A tween that is stopped leaves the value
// where it was; one without a start value reads it as it starts. For a curve, shape the progress with easing.h.
namespace dravelund {

// Sprite renderers, images and labels.
template <class T>
concept Tinted = requires(T& target) { target.SetColor(target.GetColor()); };

namespace TweenExtensions {

// From 0 to exactly 1, once a frame. With no duration it gives 1 and ends at once. An empty action only waits.
Routine Progress(float duration, std::function<void(float)> progressAction);
Routine ReverseProgress(float duration, std::function<void(float)> progressAction);

// The world position.
Routine Move(Ref<Transform> transform, Vec3 startPosition, Vec3 targetPosition, float duration);
Routine Move(Ref<Transform> transform, Vec3 targetPosition, float duration);

// The local scale.
Routine Scale(Ref<Transform> transform, Vec3 start, Vec3 target, float duration);
Routine Scale(Ref<Transform> transform, Vec3 target, float duration);

Routine Color(std::function<void(engine::Color)> progressAction, engine::Color startColor, engine::Color endColor,
              float duration);

template <Tinted T>
Routine Color(Ref<T> tinted, engine::Color startColor, engine::Color targetColor, float duration) {
    return Color([tinted](engine::Color color) { tinted->SetColor(color); }, startColor, targetColor, duration);
}

template <Tinted T>
Routine Color(Ref<T> tinted, engine::Color targetColor, float duration) {
    co_await Color(tinted, tinted->GetColor(), targetColor, duration);
}

} // namespace TweenExtensions

namespace OrsikTweenExtensions {

Routine DoFloat(float start, float finish, float duration, std::function<void(float)> progressAction);
// Rounded down.
Routine DoInt(int start, int finish, float duration, std::function<void(int)> progressAction);

// To an alpha, keeping the colour.
template <Tinted T>
Routine DoFade(Ref<T> tinted, float target, float duration) {
    co_await TweenExtensions::Color(tinted, tinted->GetColor().WithAlpha(target), duration);
}

// The world rotation, along the shorter arc.
Routine Rotate(Ref<Transform> transform, Quat start, Quat target, float duration);
Routine Rotate(Ref<Transform> transform, Quat target, float duration);

// Like TweenExtensions::Progress, but between steps it awaits what `wait` returns. However long that takes, a step
// counts as one frame.
Routine Progress(float duration, std::function<void(float)> progressAction, std::function<Routine()> wait = nullptr);

} // namespace OrsikTweenExtensions
} // namespace dravelund
