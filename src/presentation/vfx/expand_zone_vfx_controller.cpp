/*
 * Plays the push zone's ripple by scaling and fading a child sprite. Initialize gives this object
 * the final diameter, so the child's scale is a fraction of it that Spread drives.
 */
#include "presentation/vfx/expand_zone_vfx_controller.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/utils/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

namespace dravelund {

void ExpandZoneVfxController::Describe(Fields& fields) {
    fields("renderer", _renderer).Required();
}

void ExpandZoneVfxController::Initialize(float size) {
    GetTransform().SetLocalScale(size);
}

void ExpandZoneVfxController::Expand(float duration) {
    // A ripple still under way would write the same scale and alpha.
    StopAllRoutines();
    StartRoutine(Spread(duration));
}

void ExpandZoneVfxController::SetLength(float length) {
    _renderer->GetTransform().SetLocalScale(length);
}

void ExpandZoneVfxController::SetAlpha(float alpha) {
    _renderer->SetColor(_renderer->GetColor().WithAlpha(alpha));
}

Routine ExpandZoneVfxController::Spread(float duration) {
    const auto show = [this](float progress) {
        SetLength(progress);
        // Opaque for the first half, then fading: progress 0.5 gives 1, 0.75 gives 0.5 and 1 gives
        // 0.
        SetAlpha(Clamp01(2 - 2 * progress));
    };
    co_await OrsikTweenExtensions::Progress(duration, show, TimeTracker::CoroutineYield);
}

} // namespace dravelund
