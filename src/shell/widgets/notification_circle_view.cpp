#include "shell/widgets/notification_circle_view.h"

#include "engine/base/time.h"
#include "engine/routines/routine.h"
#include "engine/scene/template.h"

#include <cmath>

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

void NotificationCircleView::Show(int count) {
    _root->SetActive(true);
    _circeImage->SetSprite(_defaultSprite);
    _label->GetObject().SetActive(true);
    _label->SetText(std::to_string(count));
}

void NotificationCircleView::OnEnable() {
    StopAllRoutines();
    StartRoutine(Pulse());
}

// One routine for the view's whole life: a tween for each swell would make a routine every two seconds.
Routine NotificationCircleView::Pulse() {
    const Ref<Transform> transform = _root->GetTransform();
    for (float elapsed = 0;; elapsed = std::fmod(elapsed + Time::Delta(), 2 * HalfPulseSeconds)) {
        const float swell = 1 - std::abs(elapsed / HalfPulseSeconds - 1); // 0, up to 1 and back again
        transform->SetLocalScale(Vec3(Lerp(1.f, PulseScale, swell)));
        co_await NextFrame();
    }
}

} // namespace dravelund
