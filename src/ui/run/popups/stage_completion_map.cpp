/*
 * Shows the run's progress as a row of eyes when a ShowStageCompletionMapEvent arrives. The system
 * copies the event's counts into a view model, has a view created for it and sets how long that
 * view lives. SetViewModel then builds the row in one pass, choosing a shut, opening or open eye
 * by comparing stage numbers.
 */
#include "ui/run/popups/stage_completion_map.h"

#include "core/events/gui_events.h"

namespace dravelund {

void StageCompletionMapElement::Describe(Fields& fields) {
    fields("eyeMonoSheetAnimator", _eyeMonoSheetAnimator).Required();
    fields("eyeUnlockAnimationSo", _eyeUnlockAnimationSo).Required();
}

void StageCompletionMapElement::SetFinishedState() const {
    // Stops the animator first, so that a sheet still playing does not replace the sprite set
    // next.
    _eyeMonoSheetAnimator->Stop();
    // The unlock animation ends on the open eye and starts on the shut one, so it needs at least
    // one frame.
    _eyeMonoSheetAnimator->SetSprite(_eyeUnlockAnimationSo->Animation().Frames.back());
}

void StageCompletionMapElement::SetNotFinishedState() const {
    _eyeMonoSheetAnimator->Stop();
    _eyeMonoSheetAnimator->SetSprite(_eyeUnlockAnimationSo->Animation().Frames.front());
}

void StageCompletionMapElement::ShowFinishedAnimation() const {
    _eyeMonoSheetAnimator->Play(_eyeUnlockAnimationSo);
}

void StageCompletionMapView::Describe(Fields& fields) {
    fields("elementsRoot", _elementsRoot).Required();
    fields("elementPrefab", _elementPrefab).Required();
    fields("connectorPrefab", _connectorPrefab).Required();
}

// The map outlives the scene, and so the view model, that it was built for: it reads the view model and keeps nothing.
void StageCompletionMapView::SetViewModel(StageCompletionMapViewModel& viewModel) {
    const int total = viewModel.TotalStagesCount;
    const int completed = viewModel.CompletedStagesCount;
    // With 4 stages and 2 completed, stage 1 is open, stage 2 plays its opening, and 3 and 4 stay
    // shut, with three connectors between them. With 0 completed all stay shut.
    for (int stage = 1; stage <= total; ++stage) {
        const Ref<StageCompletionMapElement> element = Instantiate(_elementPrefab, _elementsRoot->GetObject());
        if (stage < completed)
            element->SetFinishedState();
        else if (stage == completed)
            element->ShowFinishedAnimation();
        else
            element->SetNotFinishedState();
        if (stage < total) Instantiate(_connectorPrefab, _elementsRoot->GetObject());
    }
}

void HandleShowStageCompletionMapEventSystem::Run() {
    if (_filter.IsEmpty()) return;
    const auto& event = _filter.EntityAt(0).Get<ShowStageCompletionMapEvent>();
    StageCompletionMapViewModel& viewModel = _vmFactory.Create();
    // The counts go in before the view is created, because SetViewModel reads them once and does
    // not follow later changes.
    viewModel.Setup(event.TotalStages(), event.CompletedStagesCount());
    GameObject& view = _viewFactory.Create(viewModel)->GetObject();
    view.DontDestroyOnLoad();
    view.Destroy(event.Duration());
}

} // namespace dravelund
