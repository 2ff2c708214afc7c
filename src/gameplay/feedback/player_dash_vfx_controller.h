#pragma once

#include "core/utils/singleton.h"

namespace dravelund {

namespace engine {
class ParticleSystem;
}
class CameraController;
struct DashAbilityComponent;

// The wake of the hero's dash and the camera's pulse that goes with it. It belongs under the camera's rig, and so
// stays with the hero.
class PlayerDashVfxController : public Singleton<PlayerDashVfxController> {
public:
    void Describe(Fields& fields) override;
    // Without a direction the wake points as it did the last time.
    void ShowDashEffect(const DashAbilityComponent& dash, Vec2 dashDirection);

private:
    float _dashEffectZoom = 0.92f;
    Ref<CameraController> _cameraController;
    Ref<Transform> _dashParticleRoot;
    Ref<ParticleSystem> _particleSystem;
};

} // namespace dravelund
