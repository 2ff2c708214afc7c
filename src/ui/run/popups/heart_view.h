#pragma once

#include "core/events/gui_events.h"
#include "engine/animation/keyframes.h"
#include "engine/base/event.h"
#include "engine/ecs/filter.h"
#include "engine/ecs/system.h"
#include "engine/ui/canvas_group.h"
#include "kit/audio/audio_clip_data.h"
#include "ui/screens/view_factory.h"

namespace dravelund {

struct GameViewService;

// A stroke is shown as a heart that pulses in round the hero, who stays in sight within its ring.
class HeartViewModel : public IViewModel {
public:
    void Show() const { OnShowRequestedEvent.Raise(); }

    Event<> OnShowRequestedEvent;
};

class HeartView : public BaseView<HeartViewModel> {
public:
    void Describe(Fields& fields) override;
    void SetViewModel(HeartViewModel& viewModel) override;

    // A showing that is under way goes on beside the new one.
    void Show();
    void PlayHeartbeatAudioClip() const;

private:
    Routine Showing();
    // Stands the heart round the hero's figure as the view draws it, so many of its heights tall.
    void FrameHero() const;

    float _heartFadeInDuration = 2;
    float _heroHeights = 5;
    AnimationCurve _heartFadeInCurve, _heartScaleCurve;
    Ref<CanvasGroup> _heartCanvasGroup;
    Ref<Transform> _heart;
    AssetRef<AudioClipData> _heartAudioClip;
};

// The heart's view is made at the first stroke of a scene; every frame with strokes gives one showing.
class HandleShowHeartEventSystem : public System {
public:
    HandleShowHeartEventSystem(GameViewService& gameViewService, HeartViewModel& heartViewModel,
                               IViewFactory<HeartViewModel>& heartViewFactory)
        : _gameViewService(gameViewService), _heartViewModel(heartViewModel), _heartViewFactory(heartViewFactory) {}

    void Run() override;

private:
    Filter<ShowHeartEvent> _filter{World()};
    GameViewService& _gameViewService;
    HeartViewModel& _heartViewModel;
    IViewFactory<HeartViewModel>& _heartViewFactory;
};

} // namespace dravelund
