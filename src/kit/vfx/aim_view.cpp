/*
 * Takes a marker through its idle and closing animations on the run's clock, while the opening one
 * is taken to be playing already. Setup scales the animator's object and starts the routine that
 * times the switches.
 */
#include "kit/vfx/aim_view.h"

#include "core/ecs/clock/time_tracker.h"
#include "engine/scene/template.h"
#include "kit/animation/sheet_animator.h"

namespace dravelund {

namespace {

constexpr auto InAnimationId = "In", IdleAnimationId = "Idle", OutAnimationId = "Out";

} // namespace

void AimView::Describe(Fields& fields) {
    fields("defaultScale", _defaultScale).Positive();
    fields("sheetAnimator", _sheetAnimator).Required();
}

void AimView::Setup(float duration, float height) {
    _sheetAnimator->GetTransform().SetLocalScale(_defaultScale * height);
    StartRoutine(Mark(duration));
}

Routine AimView::Mark(float duration) {
    const float in = _sheetAnimator->GetAnimationByName(InAnimationId).Duration();
    const float out = _sheetAnimator->GetAnimationByName(OutAnimationId).Duration();
    co_await TimeTracker::WaitForSeconds(in);
    _sheetAnimator->SetAnimation(IdleAnimationId);
    // Idle fills what the other two leave: 3 seconds with 0.5 in and 0.4 out give 2.1.
    co_await TimeTracker::WaitForSeconds(duration - in - out);
    _sheetAnimator->SetAnimation(OutAnimationId);
}

} // namespace dravelund
