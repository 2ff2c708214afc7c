#include "shell/scene_loading/progress_bar.h"

#include "core/utils/tweens.h"
#include "engine/scene/template.h"

namespace dravelund {

void ProgressBar::Describe(Fields& fields) {
    fields("fillImage", _fillImage).Required();
}

void ProgressBar::Progress(float value) {
    _smoothing.Stop();
    _fillImage->SetFillAmount(value);
}

void ProgressBar::SmoothProgress(float target) {
    _smoothing.Stop();
    _smoothing = StartRoutine(OrsikTweenExtensions::DoFloat(CurrentValue(), target, target - CurrentValue(),
                                                            [this](float fill) { _fillImage->SetFillAmount(fill); }));
}

} // namespace dravelund
