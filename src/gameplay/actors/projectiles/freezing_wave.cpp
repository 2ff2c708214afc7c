/*
 * Drives the look of a frost wave over its life by changing animation and sprite size together.
 * SetProjectile starts Wave, which stretches the front, holds it and then thins it again.
 * ResetProjectile prepares the sprite for the next use.
 */
#include "gameplay/actors/projectiles/freezing_wave.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/utils/tweens.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "kit/animation/sheet_animator.h"

namespace dravelund {

void FreezingWaveProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("targetWidth", _targetWidth).AtLeast(0);
    fields("sheetAnimator", _sheetAnimator).Required();
    fields("spriteRenderer", _spriteRenderer).Required();
}

void FreezingWaveProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    StartRoutine(Wave());
}

void FreezingWaveProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    // Wave measures this animation but does not select it, so a reused wave depends on this line
    // to begin with the right one.
    _sheetAnimator->SetAnimation("In");
    SetWidth(NarrowWidth);
}

// The sprite's first axis is its thickness along the flight, the second the front's length.
void FreezingWaveProjectileController::SetWidth(float width) const {
    _spriteRenderer->SetSize({width, _spriteRenderer->Size().y});
}

Routine FreezingWaveProjectileController::Wave() {
    const float in = _sheetAnimator->GetAnimationByName("In").Duration();
    const float out = _sheetAnimator->GetAnimationByName("Out").Duration();
    // The front grows evenly from nothing: at half progress a target of 3.3 gives 1.65. SetWidth
    // keeps this length, so the later phases change the thickness alone.
    co_await TweenExtensions::Progress(
        in, [this](float progress) { _spriteRenderer->SetSize({NarrowWidth, _targetWidth * progress}); });
    _sheetAnimator->SetAnimation("Idle");
    SetWidth(IdleWidth);
    co_await TimeTracker::WaitForSeconds(LifetimeLeft() - in - out);
    _sheetAnimator->SetAnimation("Out");
    SetWidth(NarrowWidth);
}

} // namespace dravelund
