/*
 * Covers the screen for a scene change and uncovers it again, while the progress bar slides in and
 * out on its own. Fades and slides run as routines under two separate handles, so a new fade cuts
 * off only an earlier fade, and a new slide only an earlier slide. The mode is read as a cover or
 * an uncover runs, so changing it in between pairs one mode's cover with the other's uncover.
 */
#include "shell/scene_loading/scene_loader_view.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/scene/template.h"
#include "shell/scene_loading/loading_caption.h"

namespace dravelund {

constexpr float TransitionSeconds = 0.75f;

void SceneLoaderView::Describe(Fields& fields) {
    fields("canvas", _canvas).Required();
    fields("root", _root).Required();
    fields("canvasGroup", _canvasGroup).Required();
    fields("blackDimImage", _blackDimImage).Required();
    fields("progressBar", _progressBar).Required();
    fields("progressBarVisiblePosition", _progressBarVisiblePosition).Required();
    fields("progressBarHiddenPosition", _progressBarHiddenPosition).Required();
    fields("heroNarrativeThoughtLabel", _heroNarrativeThoughtLabel).Required();
}

void SceneLoaderView::ShowProgressBar() {
    _root->SetActive(true);
    // Stops any fill still running from an earlier change, which would otherwise go on moving the
    // bar after it is emptied.
    _progressBar->Progress(0);
    SlideProgressBar(0, 1);
    _heroNarrativeThoughtLabel->Show();
}

void SceneLoaderView::HideProgressBar() {
    SlideProgressBar(1, 0);
    _heroNarrativeThoughtLabel->Hide();
}

RoutineHandle SceneLoaderView::Dim(Routine routine) {
    _dimming.Stop();
    return _dimming = StartRoutine(std::move(routine));
}

Routine SceneLoaderView::Cover() {
    _root->SetActive(true);
    // Reading the flag also clears it, so it counts for one cover only.
    _blackDimImage->SetAlpha(std::exchange(_doNotDimInFlag, false) ? 1 : 0);
    if (!_showArt) co_return;
    _canvasGroup->SetAlpha(1);
    co_await FadeBlack();
}

Routine SceneLoaderView::Uncover() {
    if (_showArt)
        co_await OrsikTweenExtensions::DoFloat(_canvasGroup->Alpha(), 0, TransitionSeconds,
                                               [this](float alpha) { _canvasGroup->SetAlpha(alpha); });
    else
        co_await FadeBlack();
    // Comes after the fade, since switching the root off sooner would cut the picture away at
    // once.
    _root->SetActive(false);
}

Routine SceneLoaderView::FadeBlack() {
    return TweenExtensions::Color(_blackDimImage, Color::Black, Color::Clear, TransitionSeconds);
}

// Position 0 is hidden and 1 is visible. A slide starts from the given end, not from where an
// interrupted one left the bar.
void SceneLoaderView::SlideProgressBar(float from, float to) {
    _sliding.Stop();
    _sliding = StartRoutine(OrsikTweenExtensions::DoFloat(from, to, TransitionSeconds, [this](float progress) {
        _progressBar->GetTransform().SetPosition(Lerp(_progressBarHiddenPosition->Position(),
                                                      _progressBarVisiblePosition->Position(),
                                                      EasingFunctions::DefaultEasing(progress)));
    }));
}

} // namespace dravelund
