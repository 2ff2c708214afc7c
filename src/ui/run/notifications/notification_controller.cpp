/*
 * Matches each toast to a view by the type of its record and plays it in a routine.
 * ShowNotification first ends the toast before it, then Present stores the new one and Begin
 * starts Presentation, unless a hold is on. The toast ends either in Presentation or in CutShort,
 * and both clear the shared state before they report. A hold stops the routine but keeps the
 * stored toast, so that Begin can play it again from the start.
 */
#include "ui/run/notifications/notification_controller.h"

#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "scenario/stage_events/notification_data.h"

namespace dravelund {

void NotificationController::Describe(Fields& fields) {
    fields("textFadeNotificationView", _textFadeNotificationView).Required();
    fields("eventNotificationView", _eventNotificationView).Required();
    // The achievement views are optional: a toast whose view is not set is reported without being
    // shown.
    fields("killEnemyAchievementNotificationView", _killEnemyAchievementNotificationView);
    fields("abilityLevelAchievementNotificationView", _abilityLevelAchievementNotificationView);
    fields("completeStageAchievementNotificationView", _completeStageAchievementNotificationView);
    fields("heroLevelAchievementNotificationView", _heroLevelAchievementNotificationView);
    fields("killAllEnemiesAchievementNotificationView", _killAllEnemiesAchievementNotificationView);
    fields("killAnyEnemyAchievementNotificationView", _killAnyEnemyAchievementNotificationView);
    fields("killBossAchievementNotificationView", _killBossAchievementNotificationView);
    fields("metaUpgradeAchievementNotificationView", _metaUpgradeAchievementNotificationView);
    fields("upgradeAllAbilitiesAchievementNotificationView", _upgradeAllAbilitiesAchievementNotificationView);
}

Task<void> NotificationController::ShowNotificationAsync(std::shared_ptr<INotification> notification) {
    const Ref<NotificationController> self = this;
    Owner listener;
    bool shown = false;
    // Subscribed before the toast is handed over, because one that cannot be shown is reported
    // inside that call, and the loop below would miss it.
    OnNotificationShowedEvent.Subscribe(&listener, [&shown] { shown = true; });
    ShowNotification(std::move(notification));
    // A controller that is gone has reported all it was handed, but a wait must not outlast it either way.
    while (!shown && self)
        co_await NextFrame();
}

void NotificationController::ShowNotification(std::shared_ptr<INotification> notification) {
    // Comes before the checks, so even a null toast ends the one on screen.
    CutShort();
    if (!GetObject().ActiveInHierarchy() || !notification) return Report();
    if (const auto* text = dynamic_cast<const TextNotification*>(notification.get())) {
        // The setup keeps a bare pointer into the record. It stays valid because the shared
        // pointer travels with it into the stored toast and the routine.
        const Ref<TextFadeNotificationView> view = _textFadeNotificationView;
        return Present(view, notification, [view, text] { view->Setup(*text); }, true);
    }
    if (const auto* event = dynamic_cast<const EventNotification*>(notification.get())) {
        const Ref<EventNotificationView> view = _eventNotificationView;
        return Present(view, notification, [view, event] { view->Setup(*event); }, true);
    }
    if (!TryAchievement(notification)) Report();
}

bool NotificationController::TryAchievement(const std::shared_ptr<INotification>& notification) {
    return std::apply(
        [&](const auto&... views) {
            const auto tryView = [&]<class View>(const Ref<View>& view) {
                const auto* record = dynamic_cast<const typename View::Shows*>(notification.get());
                if (!record || !view) return false;
                Present(view, notification, [view, record] { view->Setup(*record); }, false);
                return true;
            };
            // The fold stops at the first view that takes the record: if the first one does, the
            // other eight are not tried. False means that no kind matched or the matching view is
            // not set.
            return (tryView(views) || ...);
        },
        AchievementViews());
}

void NotificationController::Present(Ref<BaseNotificationView> view, std::shared_ptr<INotification> notification,
                                     std::function<void()> setup, bool setUpFirst) {
    // Set even under a hold, so a toast that arrives then counts as presenting: release starts it,
    // and a further toast cuts it short and reports it.
    _isPresenting = true;
    _shown = view;
    _presented = {view, std::move(notification), std::move(setup), setUpFirst};
    if (!_held) Begin();
}

void NotificationController::Begin() {
    // The routine gets copies, which leaves the stored toast whole for another start.
    _presentation =
        StartRoutine(Presentation(_presented.View, _presented.Notification, _presented.Setup, _presented.SetUpFirst));
}

void NotificationController::Hold(bool held) {
    // Holds are not counted: after two calls with true, a single false releases. With no toast
    // pending only the flag changes.
    if (std::exchange(_held, held) == held || !_isPresenting) return;
    if (held) {
        // Not CutShort, which would drop and report the toast. Here it stays pending, and whoever
        // awaits it goes on waiting.
        _presentation.Stop();
        if (_shown) _shown->GetObject().SetActive(false);
    } else {
        Begin();
    }
}

Routine NotificationController::Presentation(Ref<BaseNotificationView> view,
                                             std::shared_ptr<INotification> notification, std::function<void()> setup,
                                             bool setUpFirst) {
    // A throw from the setup or a step would otherwise leave the toast marked as presenting and
    // unreported, with its view still on.
    try {
        if (setUpFirst) setup();
        view->GetObject().SetActive(true);
        if (!setUpFirst) setup();
        co_await ShowAchievementNotificationAndDisable(view);
    } catch (...) {
        CutShort();
        throw;
    }
    // Cleared before the report, since a listener may hand over the next toast from inside the
    // event; clearing afterwards would wipe that one.
    _isPresenting = false;
    _shown = nullptr;
    _presented = {};
    Report();
}

// Every kind of toast runs these steps; a text or an event toast only takes its record before it is switched on.
Routine NotificationController::ShowAchievementNotificationAndDisable(Ref<BaseNotificationView> view) {
    co_await view->EnterStep();
    co_await view->ShowStep();
    co_await view->HideStep();
    view->GetObject().SetActive(false);
}

void NotificationController::CutShort() {
    // The exchange lets only the first call through, so a disable followed by a destroy reports
    // the toast once.
    if (!std::exchange(_isPresenting, false)) return;
    _presentation.Stop();
    if (const Ref<BaseNotificationView> view = std::exchange(_shown, nullptr)) view->GetObject().SetActive(false);
    _presented = {};
    Report();
}

void NotificationController::Report() {
    OnNotificationShowedEvent.Raise();
}

} // namespace dravelund
