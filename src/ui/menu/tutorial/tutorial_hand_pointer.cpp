/*
 * Shows pointing hands that slide between two points, and reuses them. The service takes a hand
 * from its pool or makes one, and records it beside the config it was shown with. It then speaks
 * only to the view model, whose events start and stop the slide in the view. Hiding looks the hand
 * up by an equal config and puts it back into the pool.
 */
#include "ui/menu/tutorial/tutorial_hand_pointer.h"

#include "core/utils/factory.h"
#include "core/utils/tweens.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/scene/game_object.h"

#include <algorithm>

namespace dravelund {

void SimpleHandPointerShowConfig::Describe(Fields& fields) {
    fields("movementDuration", _movementDuration).AtLeast(0);
    fields("root", _root).Required();
    fields("startPoint", _startPoint).Required();
    fields("finishPoint", _finishPoint).Required();
}

void TutorialHandView::Describe(Fields& fields) {
    fields("root", _root).Required();
}

void TutorialHandView::SetViewModel(TutorialHandViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    viewModel.OnShow.Subscribe(this, [this](const SimpleHandPointerShowConfig& config) { Show(config); });
    viewModel.OnHide.Subscribe(this, [this] { ForceHide(); });
}

void TutorialHandView::ForceShow(Transform& root, Vec3 position) {
    GetObject().SetParent(&root.GetObject());
    GetTransform().SetPosition(position);
    _root->SetActive(true);
}

// The hand is placed on the start point before the slide begins, so a reused one does not appear
// where it last stopped.
void TutorialHandView::Show(const SimpleHandPointerShowConfig& config) {
    ForceShow(*config.Root(), config.StartPoint()->Position());
    // One loop at a time, however often the view is reused.
    _slide.Stop();
    _slide = StartRoutine(Slide(config));
}

// Takes the config by value, because the loop runs on after the caller's reference may have ended.
Routine TutorialHandView::Slide(SimpleHandPointerShowConfig config) {
    for (;;) {
        co_await TweenExtensions::Progress(config.MovementDuration(), [this, config](float p) {
            // Either point can vanish with its screen while the loop runs; the hand then stays
            // where it is.
            if (!config.StartPoint() || !config.FinishPoint()) return;
            const Vec3 start = config.StartPoint()->Position();
            GetTransform().SetPosition(start + (config.FinishPoint()->Position() - start) * std::clamp(p, 0.0f, 1.0f));
        });
    }
}

void TutorialHandView::ForceHide() {
    _slide.Stop();
    _root->SetActive(false);
}

void TutorialHandViewFactoryConfig::Describe(Fields& fields) {
    fields("handTemplate", HandTemplate).Required();
}

Ref<BaseView<TutorialHandViewModel>> TutorialHandViewFactory::Create(TutorialHandViewModel& viewModel) {
    const Ref<BaseView<TutorialHandViewModel>> view =
        _instantiator.Instantiate(Ref<BaseView<TutorialHandViewModel>>(_tutorialHandViewFactoryConfig.HandTemplate));
    // The view subscribes here, before the service raises `Show`, or that first event would be
    // missed.
    view->SetViewModel(viewModel);
    return view;
}

void TutorialHandPointerService::ShowHandPointer(const SimpleHandPointerShowConfig& config) {
    Hand hand{};
    if (_pool.empty()) {
        hand.ViewModel = &_tutorialHandViewModelFactory.Create();
    } else {
        hand = _pool.front();
        _pool.pop_front();
    }
    // A hand goes with the screen it was shown on; its view model then gets a new one.
    if (!hand.View) hand.View = _tutorialHandViewFactory.Create(*hand.ViewModel);
    _active.emplace_back(config, hand);
    hand.ViewModel->Show(config);
}

// Configs match when all their fields are equal. An unknown one is logged and changes nothing.
void TutorialHandPointerService::HideHandPointer(const SimpleHandPointerShowConfig& config) {
    const auto shown = std::ranges::find(_active, config, &decltype(_active)::value_type::first);
    if (shown == _active.end()) {
        Log::Error("TutorialHand not found");
        return;
    }
    // Copied first, since erasing the entry ends the life of what `shown` refers to.
    const Hand hand = shown->second;
    _active.erase(shown);
    hand.ViewModel->Hide();
    _pool.push_back(hand);
}

} // namespace dravelund
