/*
 * Shakes a camera by moving it to a fresh random point at each step, within a radius of curve
 * value times intensity.
 */
#include "kit/camera/camera_shaker.h"

#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"

namespace dravelund {
namespace {

Routine Shake(Ref<Transform> camera, const CameraShakingConfig* config) {
    co_await TweenExtensions::Progress(config->Duration(), [&](float progress) {
        const float radius = config->SmoothingCurve().Evaluate(progress) * config->Intensity();
        camera->SetLocalPosition({Random::InsideUnitCircle() * radius, 0});
    });
    // Otherwise the last random offset would stay on the camera.
    camera->SetLocalPosition({});
}

} // namespace

void CameraShakingConfig::Describe(Fields& fields) {
    fields("smoothingCurve", _smoothingCurve);
    fields("intensity", _intensity).AtLeast(0);
    fields("duration", _duration).AtLeast(0);
}

void CameraShaker::Describe(Fields& fields) {
    fields("camera", _camera).Required();
}

void CameraShaker::ShakeCamera(const CameraShakingConfig& config) {
    // The routine keeps the config's address while it runs, so the config must outlive the shake.
    _shake.Start(Shake(_camera->GetTransform(), &config));
}

} // namespace dravelund
