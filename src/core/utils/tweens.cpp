/*
 * Runs a tween by turning elapsed engine time into a fraction from 0 to 1 and writing a value for
 * it. The loop in OrsikTweenExtensions::Progress does the timing for the whole file. Interpolate
 * puts a start and a target on top of it, and the named tweens supply what to write. The overloads
 * without a start value are coroutines of their own, so that they read the current value when they
 * begin.
 */
#include "core/utils/tweens.h"

#include "engine/base/time.h"

namespace dravelund {
namespace {

template <class T, class Write>
Routine Interpolate(T start, T target, float duration, Write write) {
    // At the end the target itself is written, not a Lerp that rounding may leave just short.
    // DoInt depends on this: 9.9999 on the way to 10 would be rounded down to 9.
    return TweenExtensions::Progress(
        duration, [=](float progress) { write(progress < 1 ? Lerp(start, target, progress) : target); });
}

template <class T>
Routine InterpolateInto(std::function<void(T)> action, T start, T target, float duration) {
    // An empty std::function throws when called, so without an action the tween just lets the time
    // pass.
    return action ? Interpolate(start, target, duration, action) : TweenExtensions::Progress(duration, nullptr);
}

} // namespace

namespace TweenExtensions {

Routine Progress(float duration, std::function<void(float)> progressAction) {
    return OrsikTweenExtensions::Progress(duration, std::move(progressAction));
}

Routine ReverseProgress(float duration, std::function<void(float)> progressAction) {
    return InterpolateInto(std::move(progressAction), 1.f, 0.f, duration);
}

Routine Move(Ref<Transform> transform, Vec3 startPosition, Vec3 targetPosition, float duration) {
    return Interpolate(startPosition, targetPosition, duration,
                       [transform](Vec3 position) { transform->SetPosition(position); });
}

Routine Move(Ref<Transform> transform, Vec3 targetPosition, float duration) {
    co_await Move(transform, transform->Position(), targetPosition, duration);
}

Routine Scale(Ref<Transform> transform, Vec3 start, Vec3 target, float duration) {
    return Interpolate(start, target, duration, [transform](Vec3 scale) { transform->SetLocalScale(scale); });
}

Routine Scale(Ref<Transform> transform, Vec3 target, float duration) {
    co_await Scale(transform, transform->LocalScale(), target, duration);
}

Routine Color(std::function<void(engine::Color)> progressAction, engine::Color startColor, engine::Color endColor,
              float duration) {
    return InterpolateInto(std::move(progressAction), startColor, endColor, duration);
}

} // namespace TweenExtensions

namespace OrsikTweenExtensions {

Routine DoFloat(float start, float finish, float duration, std::function<void(float)> progressAction) {
    return InterpolateInto(std::move(progressAction), start, finish, duration);
}

// In double precision, because a float cannot end on every large amount.
Routine DoInt(int start, int finish, float duration, std::function<void(int)> progressAction) {
    // A float holds whole numbers exactly up to 16,777,216, so a target of 16,777,217 would come
    // out one too low. On the way from 0 to 10, a progress of 0.25 gives 2.5 and reports 2.
    return Interpolate<double>(start, finish, duration, [action = std::move(progressAction)](double value) {
        if (action) action(FloorToInt(value));
    });
}

Routine Rotate(Ref<Transform> transform, Quat start, Quat target, float duration) {
    // Slerp turns at an even speed, which a plain Lerp of quaternions does not.
    return Progress(duration, [=](float progress) { transform->SetRotation(glm::slerp(start, target, progress)); });
}

Routine Rotate(Ref<Transform> transform, Quat target, float duration) {
    co_await Rotate(transform, transform->Rotation(), target, duration);
}

Routine Progress(float duration, std::function<void(float)> progressAction, std::function<Routine()> wait) {
    // Time is added after the wait, so the first step is at 0. With a duration of 1 and frames of
    // 0.3 the action gets 0, 0.3, 0.6 and 0.9, and then the 1 below. A duration of 0 skips the
    // loop, and with it the division.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        if (progressAction) progressAction(elapsed / duration);
        if (wait)
            co_await wait();
        else
            co_await NextFrame();
    }
    if (progressAction) progressAction(1);
}

} // namespace OrsikTweenExtensions
} // namespace dravelund
