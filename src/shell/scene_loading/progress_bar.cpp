#include "shell/scene_loading/progress_bar.h"

#include "engine/base/time.h"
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
    _smoothing = StartRoutine(Fill(CurrentValue(), target));
}

// Each frame counts before it is shown, so the bar moves in the frame in which it is asked to.
Routine ProgressBar::Fill(float current, float target) {
    const float duration = target - current;
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        _fillImage->SetFillAmount(LerpUnclamped(current, target, elapsed / duration));
        co_await NextFrame();
    }
    _fillImage->SetFillAmount(target);
}

} // namespace dravelund
