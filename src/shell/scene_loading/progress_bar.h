#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/image.h"

namespace dravelund {

class ProgressBar : public Component {
public:
    void Describe(Fields& fields) override;

    float CurrentValue() const { return _fillImage->FillAmount(); }
    void Progress(float value);
    // Fills towards it at one whole bar a second.
    void SmoothProgress(float target);

private:
    Routine Fill(float current, float target);

    Ref<Image> _fillImage;
    RoutineHandle _smoothing;
};

} // namespace dravelund
