#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace dravelund {

// The two logos, out of black and back into it; then the whole splash fades away.
class StudioPublisherLogoSplashController : public Component {
public:
    void Describe(Fields& fields) override;
    void Show() { StartRoutine(Play()); }

private:
    Routine Play();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _overlayImage;
    std::vector<Ref<GameObject>> _logos;
    float _startDimOutDuration = 0.35f;
    float _endDimOutDuration = 1;
    float _duration = 2;
};

// The first screen of a launch: the splash, and behind it the title and a bar.
class PreloaderUiController : public Component {
public:
    void Describe(Fields& fields) override;

    // From wherever the bar stands.
    void ProgressTo(float value, float duration, bool useEasing);
    void SetFillAmount(float value) const { _progressBarFillImage->SetFillAmount(value); }

private:
    void Start() override;

    Ref<Transform> _logoGroup;
    Ref<Image> _progressBarFillImage;
    Ref<StudioPublisherLogoSplashController> _logoSplash;
    RoutineHandle _filling;
};

} // namespace dravelund
