#pragma once

#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

#include <deque>
#include <memory>

namespace dravelund {

class AchievementsSo;
class INotification;
class NotificationController;

// The main menu's toasts, one after another: those of the soul upgrades bought, as their parts are reached.
class MainMenuNotificationsController : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowNotification(std::shared_ptr<INotification> notification);
    // A soul upgrade toast without a description.
    void Show();

private:
    void Awake() override;
    Routine ShowNotificationsAsync();

    Ref<NotificationController> _notificationController;
    AssetRef<AchievementsSo> _achievements;
    std::deque<std::shared_ptr<INotification>> _notificationsQueue;
    bool _processingTaskInProgress = false;
};

} // namespace dravelund
