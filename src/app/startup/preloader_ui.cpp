/*
 * Plays the opening screen of a launch. Start sets up the shared loading view, sets the title
 * growing and shows the logo splash, which runs as its own routine on top. The progress bar moves
 * separately, whenever ProgressTo is called.
 */
#include "app/startup/preloader_ui.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/scene/template.h"
#include "shell/scene_loading/scene_loader.h"

namespace dravelund {

constexpr float BlackSeconds = 1;
constexpr float LogoGrowth = 1.1f, LogoGrowthSeconds = 10;

void StudioPublisherLogoSplashController::Describe(Fields& fields) {
    fields("canvasGroup", _canvasGroup).Required();
    fields("overlayImage", _overlayImage).Required();
    fields("logos", _logos).NotEmpty();
    fields("startDimOutDuration", _startDimOutDuration);
    fields("endDimOutDuration", _endDimOutDuration);
    fields("duration", _duration);
}

// With the default durations this takes 0.35 + 2 + 0.35 + 1 + 1 = 4.7 seconds.
Routine StudioPublisherLogoSplashController::Play() {
    _canvasGroup->SetAlpha(1);
    co_await TweenExtensions::Color(_overlayImage, Color::Black, Color::Clear, _startDimOutDuration);
    co_await WaitForSeconds(_duration);
    co_await TweenExtensions::Color(_overlayImage, Color::Clear, Color::Black, _startDimOutDuration);
    // Switched off while black covers them; otherwise they would show through the overlay as the
    // whole group fades.
    for (const Ref<GameObject>& logo : _logos)
        logo->SetActive(false);
    co_await WaitForSeconds(BlackSeconds);
    co_await TweenExtensions::ReverseProgress(_endDimOutDuration,
                                              [this](float alpha) { _canvasGroup->SetAlpha(alpha); });
}

void PreloaderUiController::Describe(Fields& fields) {
    fields("logoGroup", _logoGroup).Required();
    fields("progressBarFillImage", _progressBarFillImage).Required();
    fields("logoSplash", _logoSplash).Required();
}

void PreloaderUiController::ProgressTo(float value, float duration, bool useEasing) {
    // The old fill must end first, or two routines would both set the bar. The new one starts from
    // the amount read now: from 0.2 to 0.8 without easing, half the time gives 0.5.
    _filling.Stop();
    _filling = StartRoutine(
        TweenExtensions::Progress(duration, [=, this, start = _progressBarFillImage->FillAmount()](float progress) {
            SetFillAmount(Lerp(start, value, useEasing ? EasingFunctions::DefaultEasing(progress) : progress));
        }));
}

void PreloaderUiController::Start() {
    SceneLoaderView& loadingView = SceneLoader::GetInstance().GetView();
    loadingView.SetDimMode();
    loadingView.SetDoNotDimInFlag();
    StartRoutine(TweenExtensions::Scale(_logoGroup, Vec3(1), Vec3(LogoGrowth), LogoGrowthSeconds));
    _logoSplash->Show();
}

} // namespace dravelund
