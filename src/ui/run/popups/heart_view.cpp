/*
 * Shows a pulsing heart round the hero when show-heart events arrive. The system makes the view if
 * there is none, then calls the view model, whose event starts the Showing routine. That routine
 * drives the fade and the pulse, and has FrameHero place the heart anew at each step.
 */
#include "ui/run/popups/heart_view.h"

#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/gui_events.h"
#include "core/utils/tweens.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "kit/audio/audio_manager.h"
#include "kit/camera/camera_controller.h"
#include "kit/view/view_components.h"
#include "ui/run/game_view_service.h"

namespace dravelund {

void HeartView::Describe(Fields& fields) {
    fields("heartFadeInDuration", _heartFadeInDuration).AtLeast(0);
    fields("heroHeights", _heroHeights).Positive();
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
    // A request that comes while the object is inactive is dropped, not queued.
    if (GetObject().ActiveInHierarchy()) StartRoutine(Showing());
}

void HeartView::PlayHeartbeatAudioClip() const {
    if (_heartAudioClip) AudioManager::PlayAudioClip(_heartAudioClip);
}

Routine HeartView::Showing() {
    _heartCanvasGroup->GetObject().SetActive(true);
    PlayHeartbeatAudioClip();
    co_await TweenExtensions::Progress(_heartFadeInDuration, [this](float t) {
        // Framed at every step, so the heart keeps up with the hero and the camera. This scales
        // the group's object, while the curve below scales _heart.
        FrameHero();
        _heartCanvasGroup->SetAlpha(_heartFadeInCurve.Evaluate(t));
        _heart->SetLocalScale(_heartScaleCurve.Evaluate(t));
    });
    _heartCanvasGroup->GetObject().SetActive(false);
}

void HeartView::FrameHero() const {
    if (!CameraController::Exists() || !WorldProvider::HasGameWorld()) return;
    const Entity hero = WorldProvider::Hero();
    const auto* height = hero.IsAlive() ? hero.TryGet<HeightComponent>() : nullptr;
    RectTransform* frame = RectTransform::Of(&_heartCanvasGroup->GetObject());
    if (!height || !frame || frame->Height() <= 0) return;
    const CameraController& camera = CameraController::GetInstance();
    const Vec2 feet = hero.Get<PositionComponent>().Position();
    const Vec2 low = camera.DrawnOnScreen(feet), high = camera.DrawnOnScreen(feet + Vec2(0, height->Height));
    // Pixels to a unit of the frame's parent, from the frame as it is drawn now.
    const Rect drawn = frame->WorldBounds();
    // Dividing by the present scale takes it back out, so repeated calls do not compound. A frame
    // 200 units high at scale 1.5, drawn 600 pixels tall, gives 2 pixels to a unit; for a hero 100
    // pixels tall and 5 heights, the new scale is 500 / 400 = 1.25.
    const float pixelsPerUnit = drawn.Height / (frame->Height() * frame->LocalScale().y);
    frame->SetAnchoredPosition(frame->AnchoredPosition() + ((low + high) / 2.f - drawn.Center()) / pixelsPerUnit);
    frame->SetLocalScale(_heroHeights * (high.y - low.y) / (frame->Height() * pixelsPerUnit));
}

void HandleShowHeartEventSystem::Run() {
    if (_filter.IsEmpty()) return;
    // The view must exist before Show, which only raises an event that the view subscribes to.
    if (!_gameViewService.HeartView) _gameViewService.HeartView = _heartViewFactory.Create(_heartViewModel);
    _heartViewModel.Show();
}

} // namespace dravelund
