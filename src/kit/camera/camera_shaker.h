#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/animation/keyframes.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace dravelund {

namespace engine {
class Camera;
}

// One kind of shake. Screens use it for their own elements too.
class CameraShakingConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    // Scales the radius, over a progress from 0 to 1.
    const AnimationCurve& SmoothingCurve() const { return _smoothingCurve; }
    float Intensity() const { return _intensity; } // The radius.
    float Duration() const { return _duration; }

private:
    AnimationCurve _smoothingCurve{1.f};
    float _intensity = 0.1f;
    float _duration = 1;
};

// One-frame, in the game world. Only the first of a frame is played.
struct ShakeCameraEvent {
    AssetRef<dravelund::CameraShakingConfig> CameraShakingConfig;
};

// Throws the camera about the origin of its parent. Goes on during pauses.
class CameraShaker : public Component {
public:
    void Describe(Fields& fields) override;

    // In place of any shake that runs.
    void ShakeCamera(const CameraShakingConfig& config);

private:
    Ref<Camera> _camera;
    ExCoroutine _shake{this};
};

} // namespace dravelund
