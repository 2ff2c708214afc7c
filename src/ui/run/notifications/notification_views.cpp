/*
 * Fills the toast views from their records and animates them in three steps, enter, show and hide,
 * which the notification controller awaits in that order. Text and event toasts fade through a
 * canvas group, while achievement toasts slide from a start point to a finish point and back. The
 * views do not switch themselves on or off. An achievement view must be set up before it enters,
 * as that puts it at its start point.
 */
#include "ui/run/notifications/notification_views.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "scenario/stage_events/notification_data.h"
#include "shell/localisation/localized_text.h"

namespace dravelund {
namespace {

// For achievement toasts: 1 + 2 + 0.75 = 3.75 seconds from first movement to last.
constexpr float SlideInDuration = 1, HoldDuration = 2, SlideOutDuration = 0.75f;

} // namespace

void BaseFadeNotificationView::Describe(Fields& fields) {
    fields("fadeInDuration", _fadeInDuration).AtLeast(0);
    fields("fadeOutDuration", _fadeOutDuration).AtLeast(0);
    fields("canvasGroup", _canvasGroup).Required();
}

Routine BaseFadeNotificationView::EnterStep() {
    // Alpha is the progress itself, without the easing that the slides use.
    co_await TweenExtensions::Progress(_fadeInDuration, [group = _canvasGroup](float t) { group->SetAlpha(t); });
}

Routine BaseFadeNotificationView::ShowStep() {
    co_await WaitForSeconds(BaseNotificationData::Duration);
}

Routine BaseFadeNotificationView::HideStep() {
    co_await TweenExtensions::ReverseProgress(_fadeOutDuration,
                                              [group = _canvasGroup](float t) { group->SetAlpha(t); });
}

void TextFadeNotificationView::Describe(Fields& fields) {
    // The base call adds the durations and the required canvas group, without which the fade steps
    // have nothing to act on.
    BaseFadeNotificationView::Describe(fields);
    fields("text", _text).Required();
}

void TextFadeNotificationView::Setup(const TextNotification& notification) {
    // Only the address is kept, so it must not be read once the toast has ended and its record may
    // be gone.
    _textNotification = &notification;
    _text->SetText(notification.Text());
    _text->SetColor(notification.Color());
}

void EventNotificationView::Describe(Fields& fields) {
    BaseFadeNotificationView::Describe(fields);
    fields("iconImage", _iconImage).Required();
    fields("nameLabel", _nameLabel).Required();
}

void EventNotificationView::Setup(const EventNotification& notification) {
    _notification = &notification;
    _iconImage->SetSprite(notification.Icon());
    _nameLabel->SetText(notification.Text());
    _nameLabel->SetColor(notification.Color());
}

void BaseAchievementNotificationView::Describe(Fields& fields) {
    fields("startPoint", _startPoint).Required();
    fields("finishPoint", _finishPoint).Required();
    fields("descriptionText", _descriptionText).Required();
}

void BaseAchievementNotificationView::Setup(const BaseAchievementNotification& notification) {
    // Placed anew for every toast, because one that was cut short or held can leave the view
    // anywhere along its path.
    GetTransform().SetPosition(_startPoint->Position());
    _descriptionText->SetLocalizationKey(notification.Description());
}

Routine BaseAchievementNotificationView::EnterStep() {
    co_await Slide(_startPoint, _finishPoint, SlideInDuration);
}

Routine BaseAchievementNotificationView::ShowStep() {
    co_await WaitForSeconds(HoldDuration);
}

Routine BaseAchievementNotificationView::HideStep() {
    co_await Slide(_finishPoint, _startPoint, SlideOutDuration);
}

Routine BaseAchievementNotificationView::Slide(Ref<Transform> from, Ref<Transform> to, float duration) {
    // The points are read afresh each frame: the layer of toasts may move to another place during the slide.
    const Ref<Transform> self = GetTransform();
    // Capturing by reference works because the points and the transform live in this coroutine's
    // frame, which lasts through the awaited tween.
    co_await TweenExtensions::Progress(duration, [&](float t) {
        const Vec3 start = from->Position(), finish = to->Position();
        // From x = 100 to 300, an eased value of 0.25 gives 100 + 200 * 0.25 = 150. The clamp
        // keeps an easing that overshoots from carrying the toast past either point.
        self->SetPosition(start + (finish - start) * Clamp01(EasingFunctions::DefaultEasing(t)));
    });
}

void KillEnemyAchievementNotificationView::Describe(Fields& fields) {
    BaseAchievementNotificationView::Describe(fields);
    fields("enemyIconImage", _enemyIconImage).Required();
    fields("enemyIconAspectRatioFitter", _enemyIconAspectRatioFitter).Required();
}

void KillEnemyAchievementNotificationView::Setup(const KillEnemyAchievementNotification& notification) {
    AchievementNotificationView::Setup(notification);
    // The controller's routine catches this, switches the view off and reports the toast before
    // passing the error on.
    if (!notification.EnemyIcon) throw Error("The kill-enemy toast has no enemy icon");
    _enemyIconImage->SetSprite(notification.EnemyIcon);
    const Rect& bounds = notification.EnemyIcon->Bounds();
    // A sprite of 64 by 32 gives 2. One without height counts as square, which avoids a division
    // by zero.
    _enemyIconAspectRatioFitter->SetAspectRatio(bounds.Height > 0 ? bounds.Width / bounds.Height : 1);
}

} // namespace dravelund
