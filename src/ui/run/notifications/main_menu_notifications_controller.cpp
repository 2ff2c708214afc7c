/*
 * Queues toasts and feeds them one by one to the notification controller through a single routine.
 * Completed parts of the soul upgrade achievements and direct calls end in the same queue, so they
 * show in order of arrival.
 */
#include "ui/run/notifications/main_menu_notifications_controller.h"

#include "engine/scene/template.h"
#include "ledger/achievements/achievement_notifications.h"
#include "ledger/achievements/achievements_so.h"
#include "ui/run/notifications/notification_controller.h"

namespace dravelund {

void MainMenuNotificationsController::Describe(Fields& fields) {
    fields("notificationController", _notificationController).Required();
    fields("achievements", _achievements).Required();
    fields.Operation("Show", [this] { Show(); });
}

void MainMenuNotificationsController::Awake() {
    // Without this data nothing is subscribed, but toasts handed over directly still show.
    if (!_achievements->MetaUpgradeAchievementData()) return;
    _achievements->MetaUpgradeAchievementData()->OnCompleteAchievementPartEvent.Subscribe(
        this, [this](const std::shared_ptr<MetaUpgradeAchievementNotification>& notification) {
            ShowNotification(notification);
        });
}

void MainMenuNotificationsController::Show() {
    ShowNotification(std::make_shared<MetaUpgradeAchievementNotification>(LocalizationKey()));
}

void MainMenuNotificationsController::ShowNotification(std::shared_ptr<INotification> notification) {
    _notificationsQueue.push_back(std::move(notification));
    // A running routine finds the new toast when its loop checks the queue again; a second routine
    // would hand over toasts in parallel.
    if (!_processingTaskInProgress) StartRoutine(ShowNotificationsAsync());
}

Routine MainMenuNotificationsController::ShowNotificationsAsync() {
    _processingTaskInProgress = true;
    while (!_notificationsQueue.empty()) {
        std::shared_ptr<INotification> head = std::move(_notificationsQueue.front());
        _notificationsQueue.pop_front();
        // The wait matters: handing over the next toast early would cut this one short.
        co_await _notificationController->ShowNotificationAsync(std::move(head));
    }
    _processingTaskInProgress = false;
}

} // namespace dravelund
