/*
 * Shows short messages and feature unlock notices over the menu. The message popup listens to an
 * injected source and plays each message as one routine: appear, hold, fade. An unlock notice
 * animates itself whenever it is enabled and, when its button is pressed, reports that it closed
 * and hides. The registry at the end holds one notice template per feature.
 */
#include "ui/menu/host/messages.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "shell/localisation/localized_text.h"

namespace dravelund {

void MessageDisplayPopup::Describe(Fields& fields) {
    fields("text", _text).Required();
    fields("canvasGroup", _canvasGroup).Required();
    fields("rootTransform", _rootTransform).Required();
    fields("startScale", _startScale);
    fields("appearDuration", _appearDuration).AtLeast(0);
    fields("holdDuration", _holdDuration).AtLeast(0);
    fields("hideDuration", _hideDuration).AtLeast(0);
}

void MessageDisplayPopup::Inject(Container& services) {
    services.Inject(_messages);
}

void MessageDisplayPopup::Start() {
    _messages->MessageRequestedEvent.Subscribe(this, &MessageDisplayPopup::Show);
}

void MessageDisplayPopup::OnDestroy() {
    if (_messages) _messages->MessageRequestedEvent.Unsubscribe(this);
}

void MessageDisplayPopup::Show(const LocalizationKey& key) {
    // Messages don't queue: a new one cuts off the one on show and starts from the beginning.
    _showing.Stop();
    _showing = StartRoutine(Showing(key));
}

// The key is taken by value because the routine can outlive the reference that Show was given.
Routine MessageDisplayPopup::Showing(LocalizationKey key) {
    _text->SetLocalizationKey(std::move(key));
    const Vec3 start(_startScale);
    co_await TweenExtensions::Progress(_appearDuration, [this, start](float p) {
        const float e = EasingFunctions::DefaultEasing(p);
        // One eased value drives both size and opacity. With a start scale of 0.5, halfway through
        // the easing the popup is at scale 0.75 and half opaque.
        _rootTransform->SetLocalScale(Lerp(start, Vec3(1), e));
        _canvasGroup->SetAlpha(e);
    });
    co_await WaitForSeconds(_holdDuration);
    // Only the opacity goes back; the scale stays at 1 until the next message resets it.
    co_await TweenExtensions::Progress(_hideDuration, [this](float p) { _canvasGroup->SetAlpha(1 - p); });
}

void FeatureUnlockView::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("iconGroup", _iconGroup).Required();
    fields("canvasGroup", _canvasGroup).Required();
}

void FeatureUnlockView::Awake() {
    // The resting place is noted before the first animation moves the icon. Read later, it could
    // be a point partway up, and the icon would settle too low.
    _iconRest = _iconGroup->LocalPosition();
    _button->OnClick.Subscribe(this, [this] {
        // Listeners are told while the view is still active; it is switched off after they return.
        ClosedEvent.Raise();
        GetObject().SetActive(false);
    });
}

// The fade and the rise run side by side, and both replay each time the view is enabled.
void FeatureUnlockView::OnEnable() {
    StartRoutine(FadeIn());
    StartRoutine(RiseIcon());
}

Routine FeatureUnlockView::FadeIn() {
    co_await TweenExtensions::Progress(0.5f, [this](float p) { _canvasGroup->SetAlpha(p); });
}

Routine FeatureUnlockView::RiseIcon() {
    const Vec3 from = _iconRest - Vec3(0, 100, 0);
    co_await TweenExtensions::Progress(0.75f, [this, from](float p) {
        const float e = EasingFunctions::DefaultEasing(p);
        _iconGroup->SetLocalPosition(Lerp(from, _iconRest, e));
        // Only the width grows, so the icon unfolds sideways as it rises. At an eased value of
        // 0.25 it is 75 units below its rest and a quarter of its full width.
        _iconGroup->SetLocalScale({e, 1, 1});
    });
}

// A template added to the registry needs its own entry here to be filled in from data.
void FeatureUnlockTemplateRegistry::Describe(Fields& fields) {
    fields("achievementsFeatureUnlockView", AchievementsFeatureUnlockView).Required();
    fields("shopFeatureUnlockView", ShopFeatureUnlockView).Required();
    fields("dailyRewardFeatureUnlockView", DailyRewardFeatureUnlockView).Required();
    fields("heroesFeatureUnlockView", HeroesFeatureUnlockView).Required();
    fields("mindFeatureUnlockView", MindFeatureUnlockView).Required();
    fields("gameEventsUnlockView", GameEventsUnlockView).Required();
}

} // namespace dravelund
