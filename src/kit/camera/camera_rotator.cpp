/*
 * Rolls the camera along a sine wave whose strength follows a curve over elapsed time.
 */
#include "kit/camera/camera_rotator.h"

#include "engine/base/time.h"
#include "engine/scene/template.h"

namespace dravelund {

void CameraRotator::Describe(Fields& fields) {
    fields("cameraTransform", _cameraTransform).Required();
    fields("maxRot", _maxRot);
    fields("period", _period).Positive();
    fields("intensityOverTime", _intensityOverTime);
    fields("curveTime", _curveTime).Positive();
}

void CameraRotator::Update() {
    _elapsed += Time::Delta();
    // OverrideTime can set a time of 0, which reads the curve at 1 instead of dividing by it.
    const float intensity = _intensityOverTime.Evaluate(_curveTime > 0 ? _elapsed / _curveTime : 1);
    // A full swing lasts 2 pi periods, about 6.3 seconds for a period of 1.
    _cameraTransform->SetLocalAngle(intensity * _maxRot * std::sin(_elapsed / _period) * Deg2Rad);
}

} // namespace dravelund
