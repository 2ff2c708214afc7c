/*
 * Shows a dot with either an alert sprite and no number, or a default sprite and a count, and runs
 * an endless pulse on it from OnEnable. Each Show sets all that the other changes, so they can
 * follow one another in any order.
 */
#include "shell/widgets/notification_circle_view.h"

#include "core/utils/tweens.h"
#include "engine/scene/template.h"

namespace dravelund {

namespace {

constexpr float PulseScale = 1.1f;
constexpr float HalfPulseSeconds = 2;

} // namespace

void NotificationCircleView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("circeImage", _circeImage).Required();
    fields("label", _label).Required();
    fields("alertSprite", _alertSprite).Required();
    fields("defaultSprite", _defaultSprite).Required();
}

void NotificationCircleView::Show() {
    _root->SetActive(true);
    _circeImage->SetSprite(_alertSprite);
    _label->GetObject().SetActive(false);
}

// A count of 0 is shown as "0"; hiding the dot is left to the caller.
void NotificationCircleView::Show(int count) {
    _root->SetActive(true);
    _circeImage->SetSprite(_defaultSprite);
    _label->GetObject().SetActive(true);
    _label->SetText(std::to_string(count));
}

void NotificationCircleView::OnEnable() {
    // A pulse still running would write the same scale as the new one.
    StopAllRoutines();
    StartRoutine(Pulse());
}

// Each half sets the scale from its own start, so a pulse begun again starts at the dot's own size.
Routine NotificationCircleView::Pulse() {
    const Ref<Transform> transform = _root->GetTransform();
    while (true) {
        co_await TweenExtensions::Scale(transform, Vec3(1), Vec3(PulseScale), HalfPulseSeconds);
        co_await TweenExtensions::Scale(transform, Vec3(PulseScale), Vec3(1), HalfPulseSeconds);
    }
}

} // namespace dravelund
