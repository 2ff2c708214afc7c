/*
 * Plays the dash's particles, turned against its direction, together with a short camera zoom.
 */
#include "gameplay/feedback/player_dash_vfx_controller.h"

#include "core/utils/math_extensions.h"
#include "engine/particles/particle_system.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "kit/camera/camera_controller.h"

namespace dravelund {

void PlayerDashVfxController::Describe(Fields& fields) {
    fields("dashEffectZoom", _dashEffectZoom).Positive();
    fields("cameraController", _cameraController).Required();
    fields("dashParticleRoot", _dashParticleRoot).Required();
}

void PlayerDashVfxController::ShowDashEffect(const DashAbilityComponent& dash, Vec2 dashDirection) {
    // Made on the first dash that brings a template, then kept and replayed by later ones.
    if (!_particleSystem && dash.ParticleTemplate)
        _particleSystem = Instantiate(dash.ParticleTemplate, _dashParticleRoot->GetObject());
    // A zoom already under way is left to finish. This comes before the particle check, so the
    // camera pulses even without particles.
    if (!_cameraController->IsZooming()) _cameraController->ZoomInOut(_dashEffectZoom, dash.DashDuration);
    if (!_particleSystem) return Log::Error("Dash particle system is missing");

    _particleSystem->Play();
    // A zero direction has no angle, so the root keeps its last one.
    if (const float angle = DirectionToAngle(-dashDirection); !std::isnan(angle)) _dashParticleRoot->SetAngle(angle);
}

} // namespace dravelund
