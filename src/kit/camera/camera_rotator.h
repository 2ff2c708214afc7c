#pragma once

#include "core/utils/singleton.h"
#include "engine/animation/keyframes.h"

namespace dravelund {

// Rolls the camera slowly from side to side, as strongly as a curve over the run's first minutes says.
class CameraRotator : public Singleton<CameraRotator> {
public:
    void Describe(Fields& fields) override;

    // The seconds over which the curve is read.
    void OverrideTime(float value) { _curveTime = value; }

private:
    void Update() override;

    Ref<Transform> _cameraTransform;
    float _maxRot = 0; // Degrees.
    float _period = 1; // Seconds to a radian of the swing.
    AnimationCurve _intensityOverTime;
    float _curveTime = 210;
    float _elapsed = 0;
};

} // namespace dravelund
