/*
 * Plays the opening animation on each enable, waits on the run's clock, then starts the closing
 * one.
 */
#include "ui/run/effects/arena_spawner_view.h"

#include "core/ecs/clock/time_tracker.h"
#include "engine/scene/template.h"
#include "kit/animation/sheet_animator.h"

namespace dravelund {

void ArenaSpawnerView::Describe(Fields& fields) {
    fields("idleDuration", _idleDuration).AtLeast(0);
    fields("sheetAnimator", _sheetAnimator).Required();
}

void ArenaSpawnerView::OnEnable() {
    StartRoutine(OpenAndClose());
}

Routine ArenaSpawnerView::OpenAndClose() {
    // The idle time counts from the end of the opening: 0.5 s of opening and 2 s idle close it at
    // 2.5 s.
    co_await TimeTracker::WaitForSeconds(_sheetAnimator->SetAnimationAndGetDuration(OpenAnimation) + _idleDuration);
    _sheetAnimator->SetAnimation(CloseAnimation);
}

} // namespace dravelund
