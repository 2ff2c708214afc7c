#include "ui/run/popups/heart_view.h"

#include "core/events/gui_events.h"
#include "core/utils/tweens.h"
#include "engine/scene/template.h"
#include "kit/audio/audio_manager.h"
#include "ui/run/game_view_service.h"

namespace dravelund {

void HeartView::Describe(Fields& fields) {
    fields("heartFadeInDuration", _heartFadeInDuration).AtLeast(0);
    fields("heartFadeInCurve", _heartFadeInCurve);
    fields("heartScaleCurve", _heartScaleCurve);
    fields("heartCanvasGroup", _heartCanvasGroup).Required();
    fields("heart", _heart).Required();
    fields("heartAudioClip", _heartAudioClip);
}

void HeartView::SetViewModel(HeartViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    viewModel.OnShowRequestedEvent.Subscribe(this, &HeartView::Show);
}

void HeartView::Show() {
    if (GetObject().ActiveInHierarchy()) StartRoutine(Showing());
}

void HeartView::PlayHeartbeatAudioClip() const {
    if (_heartAudioClip) AudioManager::PlayAudioClip(_heartAudioClip);
}

Routine HeartView::Showing() {
    _heartCanvasGroup->GetObject().SetActive(true);
    PlayHeartbeatAudioClip();
    co_await TweenExtensions::Progress(_heartFadeInDuration, [this](float t) {
        _heartCanvasGroup->SetAlpha(_heartFadeInCurve.Evaluate(t));
        _heart->SetLocalScale(_heartScaleCurve.Evaluate(t));
    });
    _heartCanvasGroup->GetObject().SetActive(false);
}

void HandleShowHeartEventSystem::Run() {
    if (_filter.IsEmpty()) return;
    if (!_gameViewService.HeartView) _gameViewService.HeartView = _heartViewFactory.Create(_heartViewModel);
    _heartViewModel.Show();
}

} // namespace dravelund
